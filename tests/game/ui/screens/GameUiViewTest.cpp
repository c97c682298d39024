/*
 * Loads the match display from the game's assets and checks what a player would read on it, as
 * lines written by the text view. Signals and leader counts change the view model, the bindings
 * carry the changes into the scene, and running frames lets the text view report them. The holder
 * is found in the fixture but left without its view model, so each test decides whether to bind
 * it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ecs/GameEventSystems.h"
#include "game/shell/settings/Settings.h"
#include "game/ui/bindings/GameUiContexttHolder.h"
#include "game/ui/bindings/ScreenBindings.h"
#include "platform/binding/BindingComponents.h"
#include "platform/di/Container.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/ScreenTextView.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// The in-match display of the game's assets, bound to its view model, as the text view reads it.
class GameUiViewTest : public ::testing::Test {
protected:
    // The component types are registered before the scene is loaded, since loading builds the
    // components named in the assets.
    GameUiViewTest() {
        binding::RegisterBindingComponents(engine.componentTypes());
        RegisterScreenBindings(engine.componentTypes());
        bus.Declare<StartGameAction>();
        bus.Declare<ResetGameSignal>();
        bus.Declare<PlayerKilledSignal>();
        container.Bind<routines::Scheduler>().FromInstance(scheduler);
        container.Inject(*context);
        holder = engine.scenes().LoadScene("GameUi").Find("GameUi")->GetComponent<GameUiContexttHolder>();
    }

    // Static because it supplies the engine's initializer, which runs before the constructor's
    // body.
    static engine::EngineSettings Settings() {
        engine::EngineSettings settings;
        settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
        return settings;
    }

    // Runs frames for `seconds` and gives the lines the text view wrote meanwhile.
    std::vector<std::string> Watch(float seconds) {
        // Dropping earlier lines makes the result cover this watch alone. Frames are counted at 60
        // a second, so 0.5 s runs 30 of them.
        lines.clear();
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame)
            engine.RunFrame();
        return lines;
    }

    // The name and the player flag are used just when the leader is first created; later calls
    // with the same id change the count alone.
    void Count(int leaderId, const char* name, bool isPlayer, int followers) {
        GameEntity* leader = GetEntityWithLeaderId(contexts.game(), leaderId);
        if (leader == nullptr) {
            leader = contexts.game().CreateEntity();
            leader->AddLeaderId(leaderId);
            leader->AddName(name);
            leader->isPlayer(isPlayer);
        }
        leader->ReplaceFollowersCounter(followers);
        events.Execute();
    }

    signals::SignalBus bus;
    std::shared_ptr<routines::Scheduler> scheduler = std::make_shared<routines::Scheduler>();
    di::Container container;
    Contexts contexts;
    GameEventSystems events{contexts};
    std::shared_ptr<GameUiContext> context =
        std::make_shared<GameUiContext>(bus, contexts, GeneralSettings{90.0f, 4, 1.0f, {}});
    std::vector<std::string> lines;
    engine::Engine engine{Settings()};  // its scene goes first, and the holder with it
    // Declared after the engine it reads and after the list it writes to, so both exist for as
    // long as it does.
    engine::ScreenTextView text{engine, [this](std::string_view line) { lines.emplace_back(line); }};
    GameUiContexttHolder* holder = nullptr;
};

// Construct is not called here, so the display has no view model and the text view has nothing to
// write.
TEST_F(GameUiViewTest, ADisplayWithoutItsViewModelShowsNothing) {
    EXPECT_TRUE(Watch(0.5f).empty());
}

TEST_F(GameUiViewTest, TheDisplayShowsTheClockKillsAndRowsOnceTheMatchStarts) {
    holder->Construct(context);
    bus.Fire(ResetGameSignal{});
    EXPECT_TRUE(Watch(0.5f).empty());  // nothing shows before the match starts

    bus.Fire(StartGameAction{});
    // Thirty frames give a single line, because the text does not change after it first appears.
    // The stamp counts from the engine's start: the silent watch before this one ended at 0.5 s.
    EXPECT_EQ(Watch(0.5f),
              (std::vector<std::string>{
                  "[0.5 s] MatchDisplay: 01:30 | Kills | 0 | #1 | -------- | x0 | #2 | -------- | x0 | "
                  "#3 | -------- | x0 | #4 | -------- | x0"}));

    Count(1, "Ann", false, 3);
    Count(2, "Me", true, 1);  // second: the fourth row hides
    bus.Fire(PlayerKilledSignal{"Bot", false, "Me", true});
    // The notice adds "Killed" and the victim's name. The third row keeps its placeholder, since
    // just two crowds are listed, and the hidden fourth row leaves no text at all.
    EXPECT_EQ(Watch(1.0f),
              (std::vector<std::string>{
                  "[1.0 s] MatchDisplay: 01:30 | Kills | 1 | Killed | Bot | #1 | Ann | x3 | #2 | Me | x1 | "
                  "#3 | -------- | x0"}));

    // The end of the notice and the death both happen between frames, so the text view writes one
    // line for the final state. The stamp is 2.0 s because the watch before it ran for a full
    // second from 1.0 s.
    scheduler->Step(GameUiContext::kNotificationSeconds);
    bus.Fire(PlayerKilledSignal{"Me", true, "Ann", false});  // the player's death switches it off
    EXPECT_EQ(Watch(0.5f), (std::vector<std::string>{"[2.0 s] no screen"}));
}

}  // namespace
}  // namespace crowd
