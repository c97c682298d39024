/*
 * Opens a real window on a virtual X display and checks its size, its place and the pixels it
 * shows after a resize. The test is skipped when no X server can be started.
 */
#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/platform/render/VirtualDisplay.h"

namespace render {
namespace {

using test_support::DisplayInThisProcess;
using test_support::VirtualDisplay;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlack{0, 0, 0, 255};

// A display of 1280 x 800, as a laptop's: a portrait picture of 540 x 960 would stick out.
TEST(WindowTest, OpensCentredAndFittedToTheDisplayAndKeepsItsPicturesAspectWhenResized) {
    // Declared before the window, so the server is stopped only after the window has closed.
    VirtualDisplay display;
    const std::optional<std::string> name = VirtualDisplay::Start(display, "1280x800");
    if (!name)
        GTEST_SKIP() << "no X server could be started here (Debian: xvfb): the window is not tested";
    const DisplayInThisProcess here(*name);
    const test_support::WindowLeaksUncounted uncounted;
    Window window("Test", 540, 960);

    // The height limits the size: 800 / 960 is 5/6, and 540 * 5/6 is 450.
    EXPECT_EQ(window.view().windowWidth(), 450);
    EXPECT_EQ(window.view().windowHeight(), 800);
    // The X server places the window asynchronously, so the position is read only after its move
    // event.
    ASSERT_TRUE(test_support::TakeWindowEventsUntil(SDL_WINDOWEVENT_MOVED));
    int x = -1;
    int y = -1;
    SDL_GetWindowPosition(test_support::TheOpenWindow(), &x, &y);
    EXPECT_EQ(x, (1280 - 450) / 2);
    EXPECT_EQ(y, 0);

    SDL_SetWindowSize(test_support::TheOpenWindow(), 900, 480);
    ASSERT_TRUE(test_support::TakeWindowEventsUntil(SDL_WINDOWEVENT_SIZE_CHANGED));
    Image picture(540, 960);
    picture.Clear(kRed);
    // Starts at 1 x 1; the size checked below comes from Show.
    Image shown(1, 1);
    window.Show(picture);  // the drawing under way at the resize may keep the old size
    window.Show(picture, &shown);

    ASSERT_EQ(shown.width(), 900);
    ASSERT_EQ(shown.height(), 480);
    // At 480 high the picture is 270 wide, which leaves bars of (900 - 270) / 2 = 315 pixels.
    EXPECT_EQ(shown.At(10, 240), kBlack) << "a bar at the left";
    EXPECT_EQ(shown.At(890, 240), kBlack) << "a bar at the right";
    EXPECT_EQ(shown.At(450, 2), kRed) << "the picture, half its size, from top to bottom";
    EXPECT_EQ(shown.At(450, 477), kRed);
    EXPECT_EQ(shown.At(320, 240), kRed);  // 270 pixels wide from 315
    EXPECT_EQ(shown.At(310, 240), kBlack);
}

}  // namespace
}  // namespace render
