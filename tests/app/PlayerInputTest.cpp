#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/PlayerInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextInputField.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

TEST(PlayerInputTest, TextTypedByTheScriptGoesToTheFieldWithTheFocus) {
    test_support::TemporaryFolder folder;
    const auto script = folder.path() / "name.json";
    std::ofstream(script) << R"({"events": [{"at": 0, "type": "Ann"}, {"at": 0.1, "press": "Enter"}]})";
    const auto assets = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    PlayerInput input(assets / "input/InputMaps.json", {InputSource::Kind::Script, script});
    engine::Engine engine;
    auto& field =
        engine.scenes().CreateScene("Form").CreateObject("Name").AddComponent<engine::TextInputField>();

    field.ActivateInputField();
    input.Update(0.0);
    EXPECT_EQ(field.text(), "Ann");
    input.Update(0.1);  // Enter ends the edit
    EXPECT_FALSE(field.isFocused());
}

}  // namespace
}  // namespace crowd
