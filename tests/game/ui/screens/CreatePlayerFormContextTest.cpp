/*
 * Checks that the create-player form is a passive view model: opening and closing change its own
 * state and end the edit of its text field, but nothing travels over the signal bus in either
 * direction. The first test works on a real engine text field; the second compares the bus's
 * handler lists and a counting listener before and after the form's whole life cycle.
 */
#include "game/ui/screens/CreatePlayerFormContext.h"

#include <gtest/gtest.h>

#include <typeindex>
#include <vector>

#include "game/shell/signals/Signals.h"

#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/input/IdleInputService.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace crowd {
namespace {

TEST(CreatePlayerFormContextTest, OpensAndClosesEndingTheEditOfItsFieldIfItHasOne) {
    signals::SignalBus bus;
    test_support::IdleInputService input;
    CreatePlayerFormContext form(input, bus);
    EXPECT_FALSE(form.IsActive());
    // Open makes the form active as well, without a call to Activate. Close takes back the opened
    // state alone, so the form is still active at the end.
    form.Open();
    EXPECT_TRUE(form.IsActive());
    EXPECT_TRUE(form.IsOpened());
    form.Close();  // no field handed over yet
    EXPECT_FALSE(form.IsOpened());

    engine::Engine engine{engine::test_support::TestSettings()};
    auto& field =
        engine.scenes().CreateScene("Form").CreateObject("Name").AddComponent<engine::TextInputField>();
    form.InputField(&field);
    form.Open();
    // The field is being edited when the form closes, so the focus lost below is the work of
    // Close.
    field.ActivateInputField();
    form.Close();
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(form.IsActive());
}

class NewPlayers final {
public:
    void OnPlayerCreated(const PlayerCreatedSignal&) { ++heard; }
    int heard = 0;
};

TEST(CreatePlayerFormContextTest, ListensToNothingAndFiresNothing) {
    signals::SignalBus bus;
    bus.Declare<PlayerCreatedSignal>();
    bus.Declare<OpenCreatePlayerWindowSignal>();
    bus.Declare<SetNameAction>();
    NewPlayers players;
    bus.Subscribe(&players, &NewPlayers::OnPlayerCreated);
    test_support::IdleInputService input;
    CreatePlayerFormContext form(input, bus);

    form.Activate();
    form.Subscribe();
    // With a name present, a form that announced a new player on closing would raise the
    // listener's count.
    form.PlayerName("Ann");
    bus.Fire(OpenCreatePlayerWindowSignal{});
    bus.Fire(SetNameAction{});
    EXPECT_FALSE(form.IsOpened());
    // After Activate and Subscribe the test's own class is still the one handler here, so the form
    // has added none.
    EXPECT_EQ(bus.HandlerClasses<PlayerCreatedSignal>(), std::vector<std::type_index>{typeid(NewPlayers)});
    EXPECT_TRUE(bus.HandlerClasses<OpenCreatePlayerWindowSignal>().empty());
    EXPECT_TRUE(bus.HandlerClasses<SetNameAction>().empty());
    form.Open();
    form.Close();
    form.Unsubscribe();
    form.Deactivate();
    EXPECT_EQ(players.heard, 0);
    // The listener is declared after the bus and dies before it, so it is taken off while it still
    // exists.
    bus.Unsubscribe(&players, &NewPlayers::OnPlayerCreated);
}

}  // namespace
}  // namespace crowd
