#include "game/shell/logging/ControlCharacters.h"

#include <cstddef>

namespace crowd {

void RemoveControlCharacters(std::string& text) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x20 || byte == 0x7F)
            continue;
        // U+0080 to U+009F are encoded as 0xC2 followed by 0x80 to 0x9F.
        if (byte == 0xC2 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0x80 && next <= 0x9F) {
                ++i;
                continue;
            }
        }
        text[kept++] = text[i];
    }
    text.resize(kept);
}

}  // namespace crowd
