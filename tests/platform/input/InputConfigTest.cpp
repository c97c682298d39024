/*
 * Checks that the input configuration is refused with a message naming the file and the exact
 * field, and that the game's own file loads. Every error case takes a fresh copy of a small valid
 * document, spoils it in one way and parses it. A new rule of the parser needs only a new entry in
 * the list of cases.
 */
#include "platform/input/InputConfig.h"

#include <gtest/gtest.h>

#include <functional>

#include "TestConfig.h"
#include "tests/TestNames.h"

namespace input {
namespace {

using nlohmann::json;

// One way to break the small configuration; the function edits the document in place.
struct BadConfig {
    const char* expected;  // in the error message
    std::function<void(json&)> spoil;
};

class InputConfigErrorTest : public ::testing::TestWithParam<BadConfig> {};

TEST_P(InputConfigErrorTest, NamesTheFileAndTheField) {
    // Built anew for each case, so one case's damage never reaches another.
    json document = test_support::SmallConfigJson();
    GetParam().spoil(document);
    try {
        ParseInputConfig(document, "small.json");
        FAIL() << "accepted";
    } catch (const InputDataError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the message begins with the file name.
        EXPECT_EQ(std::string(error.what()).rfind("small.json: ", 0), 0u) << error.what();
    }
}

// The numbers sit at the edges: 4294967296 is 2^32, one more than 32 bits can hold, and
// 18446744073709551615 is 2^64 - 1, which would turn into -1 if it were read as a signed 64-bit
// value. For keyHoldSeconds, 0 is already too low and 1e300 is finite but far above 10.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputConfigErrorTest,
    ::testing::Values(
        BadConfig{"maps[0].buttons[0].action \"Jump\" is not declared",
                  [](json& d) { d["maps"][0]["buttons"][0]["action"] = "Jump"; }},
        BadConfig{"maps[0].buttons[1].element names no input element",
                  [](json& d) { d["maps"][0]["buttons"][1]["element"] = "Kay"; }},
        BadConfig{"maps[0].buttons[0].element must name a key",
                  [](json& d) { d["maps"][0]["buttons"][0]["element"] = "StickX"; }},
        BadConfig{"maps[1].axes[1].element must name an analog element",
                  [](json& d) { d["maps"][1]["axes"][1]["element"] = "Up"; }},
        BadConfig{"maps[1].axes[0].negative is missing",
                  [](json& d) { d["maps"][1]["axes"][0].erase("negative"); }},
        BadConfig{"maps[1].category \"Pause\" is not declared",
                  [](json& d) { d["maps"][1]["category"] = "Pause"; }},
        BadConfig{"maps[1].id repeats a map id", [](json& d) { d["maps"][1]["id"] = 10; }},
        BadConfig{"actions[1] repeats a name or an id", [](json& d) { d["actions"][1]["id"] = 21; }},
        BadConfig{"customControllers[0].axes[0].name repeats",
                  [](json& d) { d["customControllers"][0]["axes"][0]["name"] = "Enter"; }},
        BadConfig{"maps[0].id must be a 32-bit integer", [](json& d) { d["maps"][0]["id"] = 4294967296; }},
        BadConfig{"maps[0].id must be a 32-bit integer",
                  [](json& d) { d["maps"][0]["id"] = 18446744073709551615u; }},
        BadConfig{"keyHoldSeconds must be above 0 and at most 10", [](json& d) { d["keyHoldSeconds"] = 0; }},
        BadConfig{"keyHoldSeconds must be above 0 and at most 10",
                  [](json& d) { d["keyHoldSeconds"] = 1e300; }},
        BadConfig{
            "screenKeys.press[0] must name a key",
            [](json& d) {
                // The three lists are all present, so the only thing wrong is the stick axis in a
                // place for keys.
                d["screenKeys"] = {{"next", {"Tab"}}, {"previous", json::array()}, {"press", {"StickX"}}};
            }},
        BadConfig{
            "screenKeys.next[0] must be a key's name",
            [](json& d) {
                // The number 7 is refused even though keys have integer codes: the file has to use
                // names.
                d["screenKeys"] = {{"next", {7}}, {"previous", json::array()}, {"press", json::array()}};
            }},
        BadConfig{"screenKeys.previous is missing",
                  [](json& d) {
                      // A list may be empty but not left out.
                      d["screenKeys"] = {{"next", json::array()}, {"press", json::array()}};
                  }},
        BadConfig{"actions[0].hint must be a string", [](json& d) { d["actions"][0]["hint"] = 3; }}),
    test_names::ByIndexAndFields<&BadConfig::expected>{});

TEST(InputConfigTest, TheGamesMapsLoad) {
    // The macro has to expand to a string literal, as it is joined to the path at compile time.
    InputConfig config = LoadInputConfig(CROWD_SOURCE_DIR "/assets/input/InputMaps.json");
    // Adding or removing a map in the game's file means changing this count.
    EXPECT_EQ(config.maps.size(), 7u);
    EXPECT_EQ(config.screenKeys.press.size(), 2u) << "Enter and Space press the focused control";
    // Hints are stored by action id, so the name is turned into its id first.
    EXPECT_EQ(config.actionHints.at(config.actionIds.at("HorizontalAxis")), "steer");
    EXPECT_THROW(LoadInputConfig("no-such-file.json"), InputDataError);
}

}  // namespace
}  // namespace input
