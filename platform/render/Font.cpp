/*
 * Opens one typeface file at the pixel sizes asked for and turns its characters into coverage maps
 * with SDL_ttf. FontLibrary keeps one Font per size; each Font owns its face and caches the glyphs
 * it has drawn. SDL_ttf has to run for as long as a face is open, so the library starts it before
 * the first and stops it after the last is closed.
 */
#include "platform/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "platform/render/Utf8.h"

namespace render {

Font::Font(TTF_Font* face, int pixelSize)
    : _face(face), _pixelSize(pixelSize), _lineHeight(TTF_FontHeight(face)) {}

Font::~Font() {
    TTF_CloseFont(_face);
}

const Glyph& Font::GlyphOf(char32_t codePoint) {
    auto found = _glyphs.find(codePoint);
    if (found != _glyphs.end())
        return found->second;
    // Stored before drawing, so a character that fails is remembered as empty and not tried again.
    // References into an unordered_map survive later insertions.
    Glyph& glyph = _glyphs[codePoint];
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (TTF_GlyphMetrics32(_face, codePoint, &minX, &maxX, &minY, &maxY, &glyph.advance) != 0)
        glyph.advance = 0;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(_face, codePoint, white);
    if (drawn == nullptr)
        return glyph;  // a character the font cannot draw takes no room
    // A fixed format puts alpha in the top byte, where the shift by 24 below finds it.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(drawn);
    if (argb == nullptr)
        return glyph;
    glyph.width = argb->w;
    glyph.height = argb->h;
    glyph.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found through the pitch, which may exceed the width in bytes; `coverage` is
        // packed without gaps.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * argb->pitch);
        for (int x = 0; x < argb->w; ++x)
            glyph.coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(argb->w) +
                           static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return glyph;
}

int Font::MeasureWidth(std::string_view text) {
    int width = 0;
    for (std::size_t position = 0; position < text.size();)
        width += GlyphOf(NextCodePoint(text, position)).advance;
    return width;
}

FontLibrary::FontLibrary(std::filesystem::path file) : _file(std::move(file)) {
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
    try {
        TTF_CloseFont(Open(16));  // a missing or broken file is found now, not at the first label
    } catch (...) {
        // The destructor does not run when a constructor throws, so SDL_ttf is stopped here.
        TTF_Quit();
        throw;
    }
}

FontLibrary::~FontLibrary() {
    // Members are destroyed only after this body, so the faces are closed by hand before TTF_Quit.
    _fonts.clear();
    TTF_Quit();
}

TTF_Font* FontLibrary::Open(int pixelSize) const {
    TTF_Font* face = TTF_OpenFont(_file.c_str(), pixelSize);
    if (face == nullptr) {
        throw std::runtime_error("cannot open the font " + _file.string() +
                                 " (Debian: fonts-dejavu-core): " + TTF_GetError());
    }
    return face;
}

Font& FontLibrary::At(int pixelSize) {
    // Clamped before the lookup, so 300 and 256 share one font.
    pixelSize = std::clamp(pixelSize, 4, 256);
    auto found = _fonts.find(pixelSize);
    if (found == _fonts.end())
        found = _fonts.emplace(pixelSize, std::make_unique<Font>(Open(pixelSize), pixelSize)).first;
    return *found->second;
}

}  // namespace render
