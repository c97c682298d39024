#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/PngFile.h"
#include "tests/app/CrowdProcess.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/render/VirtualDisplay.h"

namespace {

using crowd::test_support::TemporaryFolder;
using render::test_support::VirtualDisplay;

// Runs the executable with `display` as its only display.
crowd::test_support::Finished RunCrowdOn(const TemporaryFolder& scratch, const std::string& display,
                                         std::vector<std::string> arguments) {
    // The display's system libraries (D-Bus, X11, the drivers SDL loads) keep allocations until
    // exit by design; under the sanitizers only their leak report is silenced for this child. The run
    // is paced eight times as fast as the wall clock: the pictures come at the same times of the run.
    return crowd::test_support::RunCrowd(scratch.path(), std::move(arguments),
                                         {{"DISPLAY", display},
                                          {engine::kWallClockRateVariable, "8"},
                                          {"WAYLAND_DISPLAY", std::nullopt},
                                          {"ASAN_OPTIONS", "detect_leaks=0:abort_on_error=1"}});
}

// A rectangle of a picture in pixels, its right and bottom edges outside it. The screens' canvas
// of 1080 x 1920 units is drawn at half that size.
struct Area {
    int left;
    int top;
    int right;
    int bottom;
    int size() const { return (right - left) * (bottom - top); }
};
constexpr Area kWholePicture{0, 0, 540, 960};
constexpr Area kNameField{70, 390, 470, 450};  // the name form's text field
constexpr Area kOkButton{170, 545, 370, 615};  // the name form's OK
constexpr Area kClock{195, 25, 345, 75};       // the clock of the in-match display

template <class Test>
int PixelsIn(const render::Image& picture, const Area& area, Test test) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            count += test(picture.At(x, y)) ? 1 : 0;
    return count;
}

bool InPlayerNameColour(const render::Pixel& pixel) {
    return pixel.r > 230 && pixel.g > 200 && pixel.g < 240 && pixel.b < 110;
}
bool White(const render::Pixel& pixel) {
    return pixel.r > 230 && pixel.g > 230 && pixel.b > 230;
}
bool Dark(const render::Pixel& pixel) {
    return pixel.r < 70 && pixel.g < 70 && pixel.b < 70;
}
bool ButtonBlue(const render::Pixel& pixel) {
    return pixel.r < 60 && pixel.g > 85 && pixel.g < 130 && pixel.b > 190;
}

// The default script types the name "Ann" into the name form of a new player, then plays a match.
TEST(WindowRunTest, AWindowShowsTheScreensAndTheCityAndThePicturesAreWhatItShowed) {
    VirtualDisplay display;
    const std::optional<std::string> name = VirtualDisplay::Start(display, "640x1000");
    if (!name)
        GTEST_SKIP() << "no X server could be started here (Debian: xvfb): the window is not tested";
    TemporaryFolder scratch;
    const auto named = scratch.path() / "named.png";
    const auto early = scratch.path() / "early.png";
    const auto later = scratch.path() / "later.png";

    const crowd::test_support::Finished run =
        RunCrowdOn(scratch, *name,
                   {"--window",
                    "--seed",
                    "3",
                    "--no-save",
                    "--data-dir",
                    (scratch.path() / "data").string(),
                    "--input",
                    std::string(CROWD_SOURCE_DIR) + "/assets/input/DefaultRun.json",
                    "--screenshot",
                    later.string(),
                    "--at",
                    "16",
                    "--screenshot",
                    early.string(),
                    "--at",
                    "14",
                    "--screenshot",
                    named.string(),
                    "--at",
                    "4.6"});

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const render::Image form = render::ReadPng(named);
    EXPECT_EQ(form.width(), 540);
    EXPECT_EQ(form.height(), 960);
    const auto light = [](const render::Pixel& pixel) {
        return pixel.r > 220 && pixel.g > 220 && pixel.b > 220;
    };
    EXPECT_GT(PixelsIn(form, kNameField, light), kNameField.size() * 3 / 4)
        << "the name field is a light panel";
    EXPECT_GT(PixelsIn(form, kNameField, Dark), 60) << "the typed name and the caret";
    EXPECT_GT(PixelsIn(form, kOkButton, ButtonBlue), kOkButton.size() / 2) << "the OK button";

    const render::Image first = render::ReadPng(early);
    const render::Image second = render::ReadPng(later);
    EXPECT_GT(PixelsIn(first, kWholePicture, InPlayerNameColour), 20)
        << "the player's leader is named in the middle of the city";
    EXPECT_GT(PixelsIn(second, kWholePicture, InPlayerNameColour), 20);
    EXPECT_GT(PixelsIn(first, kClock, White), 40) << "the in-match display's clock over the city";
    int differing = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            differing += first.At(x, y) == second.At(x, y) ? 0 : 1;
    EXPECT_GT(differing, 1000) << "the crowds walked between the two pictures";
}

TEST(WindowRunTest, AWindowAskedForWithoutADisplayIsAClearError) {
    TemporaryFolder scratch;
    const crowd::test_support::Finished run = RunCrowdOn(
        scratch, ":99999", {"--window", "--no-save", "--data-dir", (scratch.path() / "data").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.errors.find("crowd: cannot open a window"), std::string::npos) << run.errors;
}

}  // namespace
