#include "platform/input/KeyboardDevice.h"

#include <gtest/gtest.h>

#include "TestConfig.h"
#include "platform/input/InputManager.h"

namespace input {
namespace {

constexpr int kGo = 21;
constexpr int kSteer = 5;
constexpr double kStep = 1.0 / 60.0;

class KeyboardDeviceTest : public ::testing::Test {
protected:
    KeyboardDeviceTest() : manager(test_support::SmallConfig()), keyboard(manager.config()) {
        manager.AddDevice(keyboard);
        player().SetMapsEnabled(true, 1);
        player().SetMapsEnabled(true, 2);
    }

    Player& player() { return manager.GetPlayer(0); }

    // Runs one frame with `bytes` arriving before it.
    void Frame(std::string_view bytes = {}) {
        keyboard.Feed(bytes);
        manager.Update(now);
        now += kStep;
    }

    InputManager manager;
    KeyboardDevice keyboard;
    double now = 0.0;
};

TEST_F(KeyboardDeviceTest, WhatIsTypedIsTheTextOfTheFrameItArrivesIn) {
    Frame("ab\x7f");
    EXPECT_EQ(manager.typedText(), "ab\b");
    Frame();
    EXPECT_EQ(manager.typedText(), "");
    Frame("\r");
    EXPECT_EQ(manager.typedText(), "\n");
}

TEST_F(KeyboardDeviceTest, AutoRepeatKeepsAKeyHeldSoItsButtonGoesDownOnce) {
    Frame("\r");
    EXPECT_TRUE(player().GetButtonDown(kGo));
    int downs = 0;
    for (int frame = 0; frame < 120; ++frame) {  // repeats every 3 frames, well inside the hold time
        Frame(frame % 3 == 0 ? "\r" : "");
        downs += player().GetButtonDown(kGo);
    }
    EXPECT_EQ(downs, 0);
}

TEST_F(KeyboardDeviceTest, AKeyIsReleasedOnceTheHoldTimePassesWithoutAPress) {
    Frame("\r");
    now = 0.49;
    Frame("\r");  // still held from the first press: no second down
    EXPECT_FALSE(player().GetButtonDown(kGo));
    now = 0.98;
    Frame();  // 0.49 s after the last press: held
    now = 1.0;
    Frame();  // 0.51 s after it: released
    Frame("\r");
    EXPECT_TRUE(player().GetButtonDown(kGo));
}

TEST_F(KeyboardDeviceTest, ArrowKeysDriveTheAxisOnlyWhileHeld) {
    Frame("\x1b[C");
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 1.0f);
    Frame("\x1b[D\x1b[C");  // both directions held: they cancel
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 0.0f);
    for (int frame = 0; frame < 40; ++frame)
        Frame();
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 0.0f);
}

}  // namespace
}  // namespace input
