#include "game/ui/screens/CreatePlayerFormContext.h"

#include <gtest/gtest.h>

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
    field.ActivateInputField();
    form.Close();
    EXPECT_FALSE(field.isFocused());
    EXPECT_TRUE(form.IsActive());
}

}  // namespace
}  // namespace crowd
