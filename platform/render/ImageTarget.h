#pragma once

#include "platform/render/DrawTarget.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"

namespace render {

// Draws into an image in memory: areas as filled rectangles (a see-through building lets the
// street show through), figures as discs with a darker rim, debug lines a pixel wide, names and
// the interface's text in the font (a text's size is the font's pixel size).
class ImageTarget final : public DrawTarget {
public:
    static constexpr int kNameSize = 13;

    ImageTarget(Image& image, FontLibrary& fonts) : _image(image), _fonts(fonts) {}

    Image& image() { return _image; }

    int width() const override { return _image.width(); }
    int height() const override { return _image.height(); }
    void Clear(const engine::Color& color) override;
    void FillArea(const ScreenRect& area, const engine::Color& color, AreaKind kind) override;
    void DrawFigure(engine::Vector2 centre, float radius, const engine::Color& color) override;
    void DrawName(engine::Vector2 figureCentre, float figureRadius, std::string_view name,
                  bool isPlayer) override;
    void DrawLine(engine::Vector2 from, engine::Vector2 to, const engine::Color& color) override;
    void FillPanel(const ScreenRect& area, const engine::Color& color) override;
    float MeasureText(std::string_view text, float size) override;
    float LineHeight(float size) override;
    void DrawText(const ScreenRect& box, engine::Vector2 topLeft, std::string_view text,
                  const engine::Color& color, float size) override;

private:
    Font& FontOfSize(float size);
    // Text on one line with its top-left corner at (x, y).
    void WriteText(Font& font, int x, int y, std::string_view text, const Pixel& color);
    // Fills `area`, clipped to the image.
    void FillRect(const ScreenRect& area, const Pixel& color);
    void FillDisc(engine::Vector2 centre, float radius, const Pixel& color);
    void StrokeRect(const ScreenRect& area, const Pixel& color);

    Image& _image;
    FontLibrary& _fonts;
};

}  // namespace render
