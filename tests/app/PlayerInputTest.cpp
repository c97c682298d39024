/*
 * Feeds small JSON scripts to PlayerInput and checks that they type, press and click as a player
 * would. Time is passed to Update by hand, so the tests decide exactly when each event is due.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/PlayerInput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/input/InputConfig.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

TEST(PlayerInputTest, TextTypedByTheScriptGoesToTheFieldWithTheFocus) {
    test_support::TemporaryFolder folder;
    const auto script = folder.path() / "name.json";
    // The unnamed stream is closed at the end of this statement, so the script is complete on disk
    // before PlayerInput reads it.
    std::ofstream(script) << R"({"events": [{"at": 0, "type": "Ann"}, {"at": 0.1, "press": "Enter"}]})";
    const auto assets = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    PlayerInput input(assets / "input/InputMaps.json", {InputSource::Kind::Script, script});
    engine::Engine engine;
    auto& field =
        engine.scenes().CreateScene("Form").CreateObject("Name").AddComponent<engine::TextInputField>();

    // The field must have the focus before the first update, because the text is due at time 0.
    field.ActivateInputField();
    input.Update(0.0);
    EXPECT_EQ(field.text(), "Ann");
    input.Update(0.1);  // Enter ends the edit
    EXPECT_FALSE(field.isFocused());
}

// The script's reactions watch player 0's map categories; one the maps do not have is refused.
TEST(PlayerInputTest, AScriptReactsToTheEnabledCategoryAndNamesAnUnknownOne) {
    test_support::TemporaryFolder folder;
    const auto assets = std::filesystem::path(CROWD_SOURCE_DIR) / "assets";
    const auto script = folder.path() / "menu.json";
    std::ofstream(script) << R"({"events": [{"on": "StartMenuMap", "at": 0.5, "click": "Menu/Play"}]})";
    PlayerInput input(assets / "input/InputMaps.json", {InputSource::Kind::Script, script});
    std::vector<std::string> clicks;
    input.OnClick([&](const std::string& path) { clicks.push_back(path); });
    // The category is on before the first update, so the click is due about half a second into the
    // loop.
    input.manager().GetPlayer(0).SetMapsEnabled(true,
                                                input.manager().config().categoryIds.at("StartMenuMap"));
    for (double time = 0.0; time < 1.0; time += 0.1)
        input.Update(time);
    // The loop runs on to about 1 second with the category still on, so this also shows that the
    // event fires once.
    EXPECT_EQ(clicks, std::vector<std::string>{"Menu/Play"});

    const auto unknown = folder.path() / "unknown.json";
    std::ofstream(unknown) << R"({"events": [{"on": "Lobby", "at": 0, "press": "Enter"}]})";
    // The unknown category is refused on construction, before any update.
    EXPECT_THROW(PlayerInput(assets / "input/InputMaps.json", {InputSource::Kind::Script, unknown}),
                 input::InputDataError);
}

}  // namespace
}  // namespace crowd
