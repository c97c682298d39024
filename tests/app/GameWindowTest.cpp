#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "app/GameHost.h"
#include "app/GameView.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/render/VirtualDisplay.h"

namespace crowd {
namespace {

using render::test_support::DisplayInThisProcess;
using render::test_support::VirtualDisplay;

// A click of the left button at a place of the window, as the X server reports one.
void ClickAt(int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = SDL_GetWindowID(render::test_support::TheOpenWindow());
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

// The game in a window at full speed, with short matches of three crowds; the script names the
// player and starts each match (its first Enter claims the daily reward in front of the start
// menu), but leaves the end screens to the test's clicks.
TEST(GameWindowTest, ContinueAnswersAClickInAResizedWindowAndTheNextMatchStarts) {
    VirtualDisplay display;
    const std::optional<std::string> name = VirtualDisplay::Start(display, "1280x800");
    if (!name)
        GTEST_SKIP() << "no X server could be started here (Debian: xvfb): the window is not tested";
    const DisplayInThisProcess here(*name);
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const auto script = folder.Write("player.json", R"({"events": [
        {"on": "EnterNameFormMap", "at": 0.5, "type": "Ann"},
        {"on": "EnterNameFormMap", "at": 1.0, "press": "Enter"},
        {"on": "StartMenuMap", "at": 1.0, "press": "Enter"},
        {"on": "StartMenuMap", "at": 3.0, "press": "Enter"}]})");
    GameHost host(test_support::DemoCityOptions(folder.path() / "data", 5, script), nullptr,
                  [](SettingsAsset& settings) {
                      settings.GeneralSettings.MatchTimeSeconds = 5.0f;
                      settings.GeneralSettings.PlayerCount = 3;
                  });
    const render::test_support::WindowLeaksUncounted uncounted;
    GameView view(host, {true, nullptr, nullptr, {}});
    ASSERT_TRUE(host.StartMatch());
    host.FinishMatch();  // its time runs out: the results, with Continue and Double

    // 810 x 480: the picture at half its size, 270 pixels from the left. Continue is drawn at
    // (155, 805) of the picture, so at (347, 402) of the window; the same place of the picture is
    // the results' leaderboard.
    SDL_SetWindowSize(render::test_support::TheOpenWindow(), 810, 480);
    ASSERT_TRUE(render::test_support::TakeWindowEventsUntil(SDL_WINDOWEVENT_SIZE_CHANGED));
    host.engine().RunFrame();
    ClickAt(347, 402);

    EXPECT_TRUE(host.StartMatch()) << "the results were left and the next match started";
    EXPECT_FALSE(view.finished());
}

}  // namespace
}  // namespace crowd
