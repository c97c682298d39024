// The bytes a terminal sends: every key the decoder reports is a real key, and bytes split over two
// reads give the same keys as in one.
#include <vector>

#include "fuzz/FuzzSupport.h"
#include "platform/input/Elements.h"
#include "platform/input/KeyDecoder.h"

namespace {

std::vector<int> Decode(std::string_view first, std::string_view second) {
    std::vector<int> keys;
    const auto collect = [&keys](int key) {
        if (key < 0 || key >= static_cast<int>(input::KeyNames().size()))
            fuzz::Broken("a decoded key is a real key");
        keys.push_back(key);
    };
    input::KeyDecoder decoder;
    decoder.Feed(first, collect);
    decoder.Feed(second, collect);
    decoder.Flush(collect);
    return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses where the rest is split.
    const std::string_view bytes = fuzz::Text(data + 1, size - 1);
    const std::size_t cut = data[0] % (bytes.size() + 1);
    if (Decode(bytes, {}) != Decode(bytes.substr(0, cut), bytes.substr(cut)))
        fuzz::Broken("a split read decodes as the whole");
    return 0;
}
