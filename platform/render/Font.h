#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace render {

// The coverage (0..255) of one character, drawn with its top-left corner at the pen's position on
// the top of the line; the pen then moves `advance` pixels on.
struct Glyph {
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<std::uint8_t> coverage;  // rows top to bottom
};

// A typeface at one pixel size. Each character is rasterised the first time it is asked for and
// kept, so drawing text that was drawn before allocates nothing.
class Font {
public:
    Font(_TTF_Font* face, int pixelSize);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    int pixelSize() const { return _pixelSize; }
    int lineHeight() const { return _lineHeight; }
    const Glyph& GlyphOf(char32_t codePoint);
    // The width in pixels of UTF-8 `text` on one line.
    int MeasureWidth(std::string_view text);

private:
    _TTF_Font* _face;
    int _pixelSize;
    int _lineHeight;
    std::unordered_map<char32_t, Glyph> _glyphs;
};

// One font file at the sizes asked for, each opened on first use.
class FontLibrary {
public:
    static constexpr const char* kDefaultFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // Raises std::runtime_error when the file cannot be opened as a font.
    explicit FontLibrary(std::filesystem::path file = kDefaultFile);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // `pixelSize` is clamped to 4..256.
    Font& At(int pixelSize);

private:
    _TTF_Font* Open(int pixelSize) const;

    std::filesystem::path _file;
    std::map<int, std::unique_ptr<Font>> _fonts;
};

}  // namespace render
