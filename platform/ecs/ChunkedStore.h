#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace ecs {

// Stable storage for objects of one type that are made one at a time and live as long as the
// store. Objects sit in chunks that double in size, so objects made one after another are neighbours
// in memory, a store grown to n objects has made about log n chunks (and wastes at most half), and
// an object never moves. Room can also be made ahead, in one chunk. Every Make and Reserve call on
// one store must name the same type.
class ChunkedStore {
public:
    template <class T>
    T* Make() {
        if (_used == _chunkSize) {
            if (_inUse == _chunks.size()) {
                AddChunk<T>(_chunkSize == 0 ? kFirstChunk : _chunkSize * 2);
            }
            _chunkSize = _chunks[_inUse++]->size;
            _used = 0;
        }
        return &static_cast<Chunk<T>&>(*_chunks[_inUse - 1]).objects[_used++];
    }

    // Makes room for `count` objects in all, so that making them allocates nothing more.
    template <class T>
    void Reserve(std::size_t count) {
        if (count > _capacity) {
            AddChunk<T>(count - _capacity);
        }
    }

    // How many objects the chunks made so far hold.
    std::size_t capacity() const { return _capacity; }
    // Whether the next Make needs a new chunk.
    bool full() const { return _used == _chunkSize && _inUse == _chunks.size(); }

private:
    static constexpr std::size_t kFirstChunk = 8;

    struct ChunkBase {
        explicit ChunkBase(std::size_t objects) : size(objects) {}
        virtual ~ChunkBase() = default;
        std::size_t size;
    };
    template <class T>
    struct Chunk final : ChunkBase {
        explicit Chunk(std::size_t objects) : ChunkBase(objects), objects(objects) {}
        std::vector<T> objects;  // never resized, so the objects stay where they are
    };

    template <class T>
    void AddChunk(std::size_t size) {
        _chunks.push_back(std::make_unique<Chunk<T>>(size));
        _capacity += size;
    }

    std::vector<std::unique_ptr<ChunkBase>> _chunks;
    std::size_t _inUse = 0;      // the chunks objects were made in; the last of them is being filled
    std::size_t _chunkSize = 0;  // of the chunk being filled
    std::size_t _used = 0;       // of the chunk being filled
    std::size_t _capacity = 0;
};

}  // namespace ecs
