/*
 * Checks what a player answers about buttons, axes and keys, given the maps that are enabled and
 * the elements that are held. A fake device writes the keys and the stick value a test has set,
 * and Frame() makes the manager take them in. Whether a key went down depends on the frame before,
 * so the tests run frames in a fixed order and ask in between.
 */
#include "platform/input/Player.h"

#include <gtest/gtest.h>

#include "TestConfig.h"
#include "platform/input/InputManager.h"

namespace input {
namespace {

constexpr int kGo = 21;
constexpr int kOpen = 34;
constexpr int kSteer = 5;
constexpr int kEnter = 36;  // key codes, see KeyNames()
constexpr int kRight = 44;

// A device that holds the keys and stick value a test sets.
class HeldKeys final : public IInputDevice {
public:
    // The keys are pressed anew in every frame, so a test lets a key go by taking it out of the
    // list and running a frame.
    void Write(double, ElementStates& states) override {
        for (int key : keys)
            states.Press(key);
        states.SetAnalog(kStickXElement, stick);
    }

    std::vector<int> keys;
    float stick = 0.0f;
};

class PlayerTest : public ::testing::Test {
protected:
    PlayerTest() : manager(test_support::SmallConfig()) { manager.AddDevice(device); }

    Player& player() { return manager.GetPlayer(0); }
    // The time stands still at 0.0: going down is a matter of frames here, not of seconds.
    void Frame() { manager.Update(0.0); }

    InputManager manager;
    HeldKeys device;
};

TEST_F(PlayerTest, MapsStartDisabledAndSwitchByCategory) {
    // Maps 10 and 20 belong to the categories 1 and 2 that SetMapsEnabled() takes.
    EXPECT_FALSE(player().IsMapEnabled(10));
    player().SetMapsEnabled(true, 1);
    EXPECT_TRUE(player().IsMapEnabled(10));
    EXPECT_FALSE(player().IsMapEnabled(20));
    player().SetMapsEnabled(true, 2);
    player().SetAllMapsEnabled(false);
    EXPECT_FALSE(player().IsMapEnabled(10));
    EXPECT_FALSE(player().IsMapEnabled(20));
    // An id that no map has reads as disabled and does not throw.
    EXPECT_FALSE(player().IsMapEnabled(99));
}

TEST_F(PlayerTest, AnActionNamedOnAScreenFindsItsKeyInTheEnabledMapOnly) {
    const int go = manager.config().actionIds.at("Go");
    EXPECT_EQ(go, kGo);
    // -1 means that no enabled map binds a key to the action.
    EXPECT_EQ(player().KeyOf(go), -1);
    player().SetMapsEnabled(true, 1);
    EXPECT_EQ(player().KeyOf(go), kEnter);
    EXPECT_EQ(player().KeyOf(kSteer), -1);  // an axis, no button
}

TEST_F(PlayerTest, AButtonGoesDownOnlyInTheFrameItsKeyGoesDown) {
    player().SetMapsEnabled(true, 1);
    device.keys = {kEnter};
    Frame();
    EXPECT_TRUE(player().GetButtonDown(kGo));
    EXPECT_FALSE(player().GetButtonDown(kOpen));
    Frame();
    EXPECT_FALSE(player().GetButtonDown(kGo));
    // A frame with the key up is needed before the same key can go down again.
    device.keys = {};
    Frame();
    device.keys = {kEnter};
    Frame();
    EXPECT_TRUE(player().GetButtonDown(kGo));
}

TEST_F(PlayerTest, AKeyHeldBackStaysUpUntilItIsLetGoAndPressedAgain) {
    player().SetMapsEnabled(true, 1);
    device.keys = {kEnter};
    Frame();
    // Works at once, within the frame in which the key went down, and lasts until a frame finds
    // the key up.
    manager.states().HoldBack(kEnter);
    EXPECT_FALSE(player().GetButtonDown(kGo));
    Frame();  // still held: it does not go down again
    EXPECT_FALSE(player().GetButtonDown(kGo));
    device.keys = {};
    Frame();
    device.keys = {kEnter};
    Frame();
    EXPECT_TRUE(player().GetButtonDown(kGo));
}

TEST_F(PlayerTest, AnswersFollowTheMapsEnabledWhenAsked) {
    device.keys = {kEnter};
    Frame();
    EXPECT_FALSE(player().GetButtonDown(kGo));  // its map is off
    player().SetMapsEnabled(true, 1);
    // No frame runs in between: the press is kept with the elements, and the maps are consulted
    // only when the question is asked.
    EXPECT_TRUE(player().GetButtonDown(kGo));  // switched on later in the same frame
    player().SetAllMapsEnabled(false);
    EXPECT_FALSE(player().GetButtonDown(kGo));
}

TEST_F(PlayerTest, AKeyHeldWhileItsMapIsSwitchedOnDoesNotGoDown) {
    device.keys = {kEnter};
    Frame();
    // The second frame turns the press into a held key, so the map is switched on too late to see
    // it go down.
    Frame();
    player().SetMapsEnabled(true, 1);
    EXPECT_FALSE(player().GetButtonDown(kGo));
}

TEST_F(PlayerTest, TheAxisTakesTheBindingFarthestFromZero) {
    player().SetMapsEnabled(true, 2);
    device.stick = -0.4f;
    Frame();
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), -0.4f);
    device.keys = {kRight};
    Frame();
    // The stick is still at -0.4. The key's 1.0 is farther from zero and wins alone; a sum would
    // give 0.6.
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 1.0f);
    player().SetAllMapsEnabled(false);
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 0.0f);
}

TEST_F(PlayerTest, ACustomControllerFeedsItsAxesFromItsCallback) {
    player().SetMapsEnabled(true, 2);
    CustomController& controller = player().GetCustomController(0);
    ASSERT_EQ(controller.AxisCount(), 1);
    EXPECT_EQ(controller.GetAxis(0).id, 2);
    // The callback is given the axis's index, 0, and not its id, 2.
    controller.SetAxisUpdateCallback([](int index) { return index == 0 ? 0.75f : 0.0f; });
    Frame();
    EXPECT_FLOAT_EQ(player().GetAxis(kSteer), 0.75f);
    EXPECT_THROW(player().GetCustomController(1), std::out_of_range);
    EXPECT_THROW(manager.GetPlayer(1), std::out_of_range);
}

}  // namespace
}  // namespace input
