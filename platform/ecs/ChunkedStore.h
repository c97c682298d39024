#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

// Stable storage for objects of one type that are made one at a time and live as long as the
// store. Objects sit in chunks that double in size, so objects made one after another are neighbours
// in memory, a store grown to n objects has made about log n chunks (and wastes at most half), and
// an object never moves. Every Make call on one store must name the same type.
class ChunkedStore {
public:
    template <class T>
    T* Make() {
        if (_used == _chunkSize) {
            _chunkSize = _chunkSize == 0 ? kFirstChunk : _chunkSize * 2;
            _chunks.push_back(std::make_unique<Chunk<T>>(_chunkSize));
            _capacity += _chunkSize;
            _used = 0;
        }
        return &static_cast<Chunk<T>&>(*_chunks.back()).objects[_used++];
    }

    // How many objects the chunks made so far hold.
    std::size_t capacity() const { return _capacity; }

private:
    static constexpr std::size_t kFirstChunk = 8;

    struct ChunkBase {
        virtual ~ChunkBase() = default;
    };
    template <class T>
    struct Chunk final : ChunkBase {
        explicit Chunk(std::size_t size) : objects(std::make_unique<T[]>(size)) {}
        std::unique_ptr<T[]> objects;
    };

    std::vector<std::unique_ptr<ChunkBase>> _chunks;
    std::size_t _chunkSize = 0;
    std::size_t _used = 0;
    std::size_t _capacity = 0;
};

}  // namespace ecs
