/*
 * Checks the screen shown after the player's death, from the signal that opens it to the delayed
 * switch-off after a reset. Visibility has two flags: one hides the screen at once, the other
 * switches it off once a scheduler delay has run. The tests fire signals on the bus and step the
 * scheduler by hand, so the delay can be checked to a tenth of a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/ecs/Contexts.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/bindings/KilledUiContextHolder.h"
#include "game/ui/screens/KilledUiContext.h"
#include "platform/engine/Engine.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

class KilledUiContextTest : public ::testing::Test {
protected:
    KilledUiContextTest() {
        bus.Declare<ResetGameSignal>();
        bus.Declare<LocalPlayerKilledSignal>();
        bus.Declare<ContinueFromKilledAction>();
        bus.Declare<ContinueAction>();
        // The fixture listens for ContinueAction, which the view model fires in answer to
        // ContinueFromKilledAction.
        bus.Subscribe(this, &KilledUiContextTest::OnContinue);
        holder.Construct(screen);
    }

    void OnContinue(const ContinueAction&) { ++continues; }

    Contexts contexts;
    signals::SignalBus bus;
    routines::Scheduler scheduler;
    engine::Engine engine{engine::test_support::TestSettings()};
    // A reference into the engine's scene, so it has to follow the engine, and the holder added to
    // it has to follow both.
    engine::SceneObject& screenObject = engine.scenes().CreateScene("Game").CreateObject("KilledScreen");
    KilledUiContextHolder& holder = screenObject.AddComponent<KilledUiContextHolder>();
    std::shared_ptr<KilledUiContext> screen = std::make_shared<KilledUiContext>(contexts, bus, scheduler);
    int continues = 0;
};

TEST_F(KilledUiContextTest, ShowsOnThePlayersDeathAndContinues) {
    EXPECT_FALSE(screen->IsActive());
    EXPECT_TRUE(screen->IsHidden());
    bus.Fire(LocalPlayerKilledSignal{});
    EXPECT_TRUE(screen->IsActive());
    EXPECT_FALSE(screen->IsHidden());

    bus.Fire(ContinueFromKilledAction{});
    EXPECT_EQ(continues, 1);
}

// The gap between the two flags leaves the screen active for half a second while already hidden:
// after 0.4 s it is still on, and the next 0.1 s completes the delay.
TEST_F(KilledUiContextTest, HidesAtOnceAndSwitchesOffHalfASecondAfterTheReset) {
    bus.Fire(LocalPlayerKilledSignal{});
    bus.Fire(ResetGameSignal{});
    EXPECT_TRUE(screen->IsHidden());
    scheduler.Step(0.4f);
    EXPECT_TRUE(screen->IsActive());
    scheduler.Step(0.1f);
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(KilledUiContextTest, AfterItsHolderGoesItHearsNoSignalsButItsDelayStillRuns) {
    bus.Fire(LocalPlayerKilledSignal{});
    bus.Fire(ResetGameSignal{});
    // With the fixture's pointer dropped and the holder destroyed, the delay started by the reset
    // is the one owner left.
    std::weak_ptr<KilledUiContext> watched = screen;
    screen.reset();
    screenObject.Destroy();
    engine.RunFrame();

    bus.Fire(ContinueFromKilledAction{});  // unsubscribed: the view model would not continue
    EXPECT_EQ(continues, 0);
    ASSERT_FALSE(watched.expired());  // the delay keeps it alive
    EXPECT_TRUE(watched.lock()->IsActive());
    scheduler.Step(0.5f);
    EXPECT_TRUE(watched.expired());  // its step ran, and then it went
}

}  // namespace
}  // namespace crowd
