/*
 * Plays input scripts against a frame clock the tests control and checks which keys, stick values,
 * text and clicks come out. In each frame BeginFrame() comes first, then the device writes into
 * the element states, and only then are they read. Timed events count from the first frame the
 * device sees, while reactions count from the frame their category becomes enabled. The last tests
 * cover loading a script from disk and the messages for bad entries.
 */
#include "platform/input/ScriptedDevice.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Elements.h"
#include "tests/TestNames.h"

namespace input {
namespace {

constexpr int kEnter = 36;  // key codes, see KeyNames()
constexpr int kUp = 41;
constexpr double kStep = 1.0 / 60.0;

std::vector<ScriptEvent> Script(const char* text) {
    return ParseInputScript(nlohmann::json::parse(text), "script.json");
}

class ScriptedDeviceTest : public ::testing::Test {
protected:
    // Plays frames from `start` on the frame clock until `until` seconds of script time, and
    // returns the script times of the frames in which `key` went down.
    std::vector<double> DownTimes(ScriptedDevice& device, int key, double until, double start = 5.0) {
        std::vector<double> times;
        // The time is worked out from the frame number and not added up, so rounding errors do not
        // grow over the run.
        for (int frame = 0; frame * kStep <= until; ++frame) {
            // Opens a new frame, so that WentDown() compares what is written next with the frame
            // before.
            states.BeginFrame();
            // The clock starts at 5.0 by default and not at 0, which shows that the device counts
            // from its first frame.
            device.Write(start + frame * kStep, states);
            if (states.WentDown(key))
                times.push_back(frame * kStep);
        }
        return times;
    }

    // Room for the keys and, after them, the two stick axes.
    ElementStates states{kKeyCount + 2};
};

TEST_F(ScriptedDeviceTest, APressPlaysInTheFirstFrameAtOrAfterItsTimeCountedFromTheFirstFrame) {
    // The events need not be in order of time: the one at 0.0 stands last.
    ScriptedDevice device(Script(R"({"events": [{"at": 0.5, "press": "Enter"}, {"at": 0.55, "press": "Enter"},
                                                {"at": 0.0, "press": "Up"}]})"));
    std::vector<double> enter = DownTimes(device, kEnter, 1.0);
    ASSERT_EQ(enter.size(), 2u);
    EXPECT_NEAR(enter[0], 0.5, 1e-9);
    // 0.55 s is frame 33. The other press is in frame 30, so the key is up in between and goes
    // down twice.
    EXPECT_NEAR(enter[1], 33 * kStep, 1e-9);
    EXPECT_TRUE(device.Finished());
}

TEST_F(ScriptedDeviceTest, PressesInNeighbouringFramesReadAsOneHeldKey) {
    ScriptedDevice device(
        Script(R"({"events": [{"at": 0.5, "press": "Enter"}, {"at": 0.51, "press": "Enter"}]})"));
    // 0.5 s falls on frame 30, and 0.51 s is first reached in frame 31. With no frame between them
    // the key is never seen up.
    EXPECT_EQ(DownTimes(device, kEnter, 1.0).size(), 1u);
}

TEST_F(ScriptedDeviceTest, AHeldPressStaysDownForItsHoldAndGoesDownOnce) {
    ScriptedDevice device(Script(R"({"events": [{"at": 0.1, "press": "Up", "hold": 0.5},
                                                {"at": 0.3, "press": "Up"}]})"));
    int framesDown = 0;
    for (int frame = 0; frame <= 60; ++frame) {
        states.BeginFrame();
        device.Write(frame * kStep, states);
        framesDown += states.IsDown(kUp);
        // 0.1 s is frame 6. The second press, at 0.3 s, falls inside the hold and makes no new
        // press.
        EXPECT_EQ(states.WentDown(kUp), frame == 6) << frame;
    }
    // Frames 6 to 35; in frame 36, at 0.6 s, the key is up again.
    EXPECT_EQ(framesDown, 30);  // from 0.1 until 0.6
}

TEST_F(ScriptedDeviceTest, TheStickKeepsItsLastPosition) {
    ScriptedDevice device(Script(R"({"events": [{"at": 0.2, "stick": {"h": 0.5, "v": -1}}]})"));
    states.BeginFrame();
    device.Write(0.0, states);
    EXPECT_FLOAT_EQ(states.Value(kStickXElement), 0.0f);
    // 0.2 is the moment of the event; at 3.0 nothing new has happened and the stick still holds
    // its place.
    for (double time : {0.2, 3.0}) {
        states.BeginFrame();
        device.Write(time, states);
        EXPECT_FLOAT_EQ(states.Value(kStickXElement), 0.5f);
        EXPECT_FLOAT_EQ(states.Value(kStickYElement), -1.0f);
    }
}

TEST_F(ScriptedDeviceTest, TypesTextAndTheEditKeysInOrder) {
    ScriptedDevice device(Script(R"({"events": [{"at": 0, "type": "Anx"}, {"at": 0, "press": "Backspace"},
        {"at": 0, "type": "n"}, {"at": 0.5, "press": "Enter"}]})"));
    states.BeginFrame();
    device.Write(0.0, states);
    // Events with the same time play in the order they are written, so the erase comes after the
    // "x" and before the "n". The device passes it on as "\b" and leaves the erasing to whoever
    // reads the text.
    EXPECT_EQ(states.typedText(), "Anx\bn");
    states.BeginFrame();  // a frame without events types nothing
    device.Write(0.25, states);
    EXPECT_EQ(states.typedText(), "");
    states.BeginFrame();
    device.Write(0.5, states);
    EXPECT_EQ(states.typedText(), "\n");
    EXPECT_TRUE(states.WentDown(kEnter));  // Enter is still the key of its actions
}

// A reaction counts from the frame its category is found enabled, plays again each time the
// category comes back (a "once" step only the first time) and is dropped when the category goes.
TEST_F(ScriptedDeviceTest, ReactionsFollowTheirCategoryAndClicksAreHandedOn) {
    // The lambda below holds this by reference, so a change in the loop counts from the next
    // Write().
    bool results = false;
    ScriptedDevice device(Script(R"({"events": [
        {"on": "Results", "at": 0.5, "press": "Enter"},
        {"on": "Results", "at": 0.2, "click": "Screen/Double", "once": true}]})"),
                          [&](std::string_view category) { return results && category == "Results"; });
    std::vector<double> downs;
    std::vector<std::string> clicks;
    for (int frame = 0; frame * kStep <= 3.0; ++frame) {
        const double time = frame * kStep;
        // First enabled at 1.0: the click comes at 1.2, but the Enter due at 1.5 is dropped at
        // 1.3. Enabled again at 2.0: the Enter plays at 2.5, and the click does not return because
        // it is marked "once".
        results = (time >= 1.0 && time < 1.3) || time >= 2.0;  // left before its Enter, then back
        states.BeginFrame();
        device.Write(time, states);
        if (states.WentDown(kEnter))
            downs.push_back(time);
        // Taking the clicks empties the list, so each is noted in one frame only. The time is cut
        // down to tenths of a second: 1.2 reads as 12.
        for (const std::string& click : device.TakeClicks())
            clicks.push_back(click + "@" + std::to_string(static_cast<int>(time * 10)));
    }
    ASSERT_EQ(downs.size(), 1u) << "the first Enter was dropped with its screen";
    // A frame of tolerance, as the count starts at the frame that finds the category enabled.
    EXPECT_NEAR(downs[0], 2.5, kStep);
    EXPECT_EQ(clicks, std::vector<std::string>{"Screen/Double@12"});
    EXPECT_TRUE(device.Finished()) << "reactions are not the script's timeline";
}

TEST(DemoScriptTest, Loads) {
    std::vector<ScriptEvent> events = LoadInputScript(CROWD_SOURCE_DIR "/assets/input/DemoScript.json");
    EXPECT_FALSE(events.empty());
    // A file that cannot be read gives the same error type as bad content, so callers need one
    // handler.
    EXPECT_THROW(LoadInputScript("no-such-script.json"), InputDataError);
}

struct BadScript {
    const char* text;
    const char* expected;
};

class ScriptErrorTest : public ::testing::TestWithParam<BadScript> {};

TEST_P(ScriptErrorTest, NamesTheEntry) {
    try {
        // The text must be valid JSON, as a syntax error would throw the JSON library's own
        // exception and not the one caught below.
        Script(GetParam().text);
        FAIL() << "accepted";
    } catch (const InputDataError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().expected), std::string::npos) << error.what();
    }
}

// An event needs exactly one thing to do, so both none and two give "must have one of". In the raw
// string "a\nb" the backslash reaches the JSON parser, which turns it into a real newline, and
// that is the control character refused. The 1 given for "once" is a number where a boolean
// belongs.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScriptErrorTest,
    ::testing::Values(
        BadScript{R"({"events": [{"at": 1, "press": "Jump"}]})", "events[0].press \"Jump\" is not a key"},
        BadScript{R"({"events": [{"at": -1, "press": "Up"}]})", "events[0].at must be 0 or more"},
        BadScript{R"({"events": [{"at": 1, "press": "Up", "hold": -2}]})", "events[0].hold"},
        BadScript{R"({"events": [{"at": 1}]})", "events[0] must have one of"},
        BadScript{R"({"events": [{"at": 1, "press": "Up", "type": "a"}]})", "events[0] must have one of"},
        BadScript{R"({"events": [{"at": 1, "type": "a\nb"}]})", "events[0].type holds a control character"},
        BadScript{R"({"events": [{"at": 1, "stick": {"h": 2, "v": 0}}]})",
                  "events[0].stick.h must be from -1 to 1"},
        BadScript{R"({"events": [{"at": 1, "click": ""}]})", "events[0].click must name"},
        BadScript{R"({"events": [{"at": 1, "on": "", "press": "Up"}]})", "events[0].on must name"},
        BadScript{R"({"events": [{"at": 1, "on": "Menu", "once": 1, "press": "Up"}]})", "events[0].once"},
        BadScript{R"({"moves": []})", "events is missing"}),
    test_names::ByIndexAndFields<&BadScript::expected>{});

}  // namespace
}  // namespace input
