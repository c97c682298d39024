/*
 * Checks how a picture is fitted into a window and how a window point is mapped back to the
 * picture, with one table of cases run through the same assertions.
 */
#include "platform/render/Letterbox.h"

#include <gtest/gtest.h>

namespace render {
namespace {

// A picture of 100 x 200 pixels in windows of other shapes: scaled whole, centred, bars at the
// sides or the top and bottom.
TEST(WindowInputTest, TheLetterboxKeepsThePicturesAspectAndMapsTheWindowBack) {
    struct Case {
        const char* name;
        int windowWidth;
        int windowHeight;
        ScreenRect shown;
        engine::Vector2 windowPoint;
        engine::Vector2 picturePoint;
    };
    // The scale is the smaller of the two ratios. For the window of 150 x 100 that is min(1.5,
    // 0.5) = 0.5: the picture takes 50 x 100 and starts at x (150 - 50) / 2 = 50, so the point
    // (65, 20) maps to (15 / 0.5, 20 / 0.5) = (30, 40). Over a bar the result is not clamped: 50 -
    // 100 gives -50.
    const Case cases[] = {
        {"its own size", 100, 200, {0, 0, 100, 200}, {30, 40}, {30, 40}},
        {"wider: bars at the sides", 300, 200, {100, 0, 100, 200}, {130, 40}, {30, 40}},
        {"taller: bars at the top and bottom", 100, 400, {0, 100, 100, 200}, {30, 140}, {30, 40}},
        {"twice as big", 200, 400, {0, 0, 200, 400}, {60, 80}, {30, 40}},
        {"smaller and wider", 150, 100, {50, 0, 50, 100}, {65, 20}, {30, 40}},
        {"over a bar", 300, 200, {100, 0, 100, 200}, {50, 10}, {-50, 10}},
    };
    for (const Case& c : cases) {
        const Letterbox view(100, 200, c.windowWidth, c.windowHeight);
        EXPECT_EQ(view.shown().x, c.shown.x) << c.name;
        EXPECT_EQ(view.shown().y, c.shown.y) << c.name;
        EXPECT_EQ(view.shown().width, c.shown.width) << c.name;
        EXPECT_EQ(view.shown().height, c.shown.height) << c.name;
        EXPECT_EQ(view.ToPicture(c.windowPoint), c.picturePoint) << c.name;
    }
}

}  // namespace
}  // namespace render
