/*
 * Checks how InputController turns one frame of typed keys into signals. Frame() feeds the bytes
 * through the InputStack and then ticks the controller, which fires on the shared bus;
 * ActionRecorder listens there to the thirteen action signals and keeps their names in firing
 * order. A test switches a map on, or leaves them all off, and compares the recorded list.
 */
#include "game/shell/input/InputController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InputStack.h"
#include "game/shell/input/GameInputController.h"
#include "game/shell/input/InputConsts.h"

namespace crowd {
namespace {

using Category = InputConsts::Category;

// Declares the action signals and records the order in which they fire.
class ActionRecorder {
public:
    explicit ActionRecorder(signals::SignalBus& bus) {
        Record<StartGameAction>(bus, "StartGame");
        Record<StartBiggerAction>(bus, "StartBigger");
        Record<RateGameAction>(bus, "RateGame");
        Record<OpenSkinsAction>(bus, "OpenSkins");
        Record<ApplySelectedSkinAction>(bus, "ApplySelectedSkin");
        Record<CloseSkinsAction>(bus, "CloseSkins");
        Record<RentPlayerAction>(bus, "RentPlayer");
        Record<SetNameAction>(bus, "SetName");
        Record<ContinueFromTimeoutAction>(bus, "ContinueFromTimeout");
        Record<ContinueFromKilledAction>(bus, "ContinueFromKilled");
        Record<DoubleContinueAction>(bus, "DoubleContinue");
        Record<RateNowAction>(bus, "RateNow");
        Record<RateLaterAction>(bus, "RateLater");
    }

    std::vector<std::string> fired;

private:
    template <class Action>
    void Record(signals::SignalBus& bus, std::string name) {
        bus.Declare<Action>();
        // The subscription holds `this`, so the recorder must stay at its address while the bus
        // can still fire.
        bus.SubscribeResolved<Action>([this] { return this; }, &ActionRecorder::Fired<Action>);
        _names.push_back(std::move(name));
        // One static slot per action type, shared by all recorders. The constructor registers in
        // one fixed order, so each new recorder stores the same index again, 3 for OpenSkinsAction
        // for example.
        _index<Action> = _names.size() - 1;
    }

    template <class Action>
    void Fired(const Action&) {
        fired.push_back(_names[_index<Action>]);
    }

    template <class Action>
    static inline std::size_t _index = 0;
    std::vector<std::string> _names;
};

class InputControllerTest : public ::testing::Test {
protected:
    // The bus is declared before the recorder and the controller, so it exists when they are
    // built, and the signals are declared before the controller gets the bus.
    InputControllerTest() : recorder(*bus), controller(input.service, bus) {}

    void Frame(std::string_view bytes = {}) {
        input.Frame(bytes);
        controller.Tick();
    }

    test_support::InputStack input;
    std::shared_ptr<signals::SignalBus> bus = std::make_shared<signals::SignalBus>();
    ActionRecorder recorder;
    InputController controller;
};

TEST_F(InputControllerTest, ActionsOfOneFrameFireInTheFixedOrder) {
    input.service->SetCategory(true, Category::StartMenuMap);
    Frame("kpbr\r");  // typed in another order than the actions are asked
    EXPECT_EQ(recorder.fired,
              (std::vector<std::string>{"StartGame", "StartBigger", "RateGame", "OpenSkins", "RentPlayer"}));
}

TEST_F(InputControllerTest, AHeldButtonFiresOnce) {
    input.service->SetCategory(true, Category::StartMenuMap);
    // The 45 even frames type k and the odd ones type nothing; a gap of one frame does not count
    // as a release.
    for (int frame = 0; frame < 90; ++frame)
        Frame(frame % 2 == 0 ? "k" : "");  // auto-repeat
    EXPECT_EQ(recorder.fired, std::vector<std::string>{"OpenSkins"});
}

TEST_F(InputControllerTest, APhaseSwitchActsOnTheLaterActionsOfTheSameFrame) {
    GameInputController phases(input.service);
    // The handler runs inside the Tick() that fires StartGame, before OpenSkins is asked, so the k
    // of the same frame finds its map off.
    bus->SubscribeResolved<StartGameAction>([&] { return &phases; }, &GameInputController::OnStartGame);
    phases.OnPlayerExists({});
    Frame("\rk");
    EXPECT_EQ(recorder.fired, std::vector<std::string>{"StartGame"});  // the start switched input off
}

TEST_F(InputControllerTest, NothingFiresWhileEveryMapIsOff) {
    Frame("\rkpbrxyn\x1b");
    EXPECT_TRUE(recorder.fired.empty());
}

}  // namespace
}  // namespace crowd
