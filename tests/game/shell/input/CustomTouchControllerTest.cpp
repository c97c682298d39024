#include "game/shell/input/CustomTouchController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "InputStack.h"

namespace crowd {
namespace {

class CustomTouchControllerTest : public ::testing::Test {
protected:
    // The answers to the custom controller's axes 0 and 1, whose ids are 2 and 3.
    float Horizontal() const { return reader.OnAxisUpdate(0); }
    float Vertical() const { return reader.OnAxisUpdate(1); }

    void Touch(float x, float y) {
        screen.Touches({{x, y}});
        reader.Tick();
    }

    test_support::InputStack input;
    input::TouchScreen screen;
    CustomTouchController reader{input.manager.GetPlayer(0), screen};
};

TEST_F(CustomTouchControllerTest, AHorizontalSwipeReportsTheRawMovementOfTheFrame) {
    Touch(100, 50);
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    Touch(130, 50);
    EXPECT_FLOAT_EQ(Horizontal(), 30.0f);  // the vertical sum stays zero
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

TEST_F(CustomTouchControllerTest, ADiagonalSwipeReportsAUnitVector) {
    Touch(0, 0);
    Touch(30, 40);
    EXPECT_FLOAT_EQ(Horizontal(), 0.6f);
    EXPECT_FLOAT_EQ(Vertical(), 0.8f);
}

TEST_F(CustomTouchControllerTest, LiftingTheFingerZeroesTheAxesButAStraySecondTouchChangesNothing) {
    Touch(0, 0);
    Touch(30, 40);
    screen.Touches({{0, 0}, {5, 5}});
    reader.Tick();
    EXPECT_FLOAT_EQ(Vertical(), 0.8f);
    screen.Touches({});
    reader.Tick();
    EXPECT_FLOAT_EQ(Horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

TEST_F(CustomTouchControllerTest, ANewSwipeStartsWithTheLastMovementsOfThePreviousOne) {
    Touch(0, 0);
    Touch(30, 40);
    screen.Touches({});
    reader.Tick();
    Touch(200, 200);
    Touch(230, 200);  // horizontal on its own, but the queue still holds (30, 40): the sum is (60, 40)
    EXPECT_NEAR(Horizontal(), 60.0f / std::sqrt(5200.0f), 1e-6f);
    EXPECT_NEAR(Vertical(), 40.0f / std::sqrt(5200.0f), 1e-6f);
}

TEST_F(CustomTouchControllerTest, OnlyTheLast25MovementsCount) {
    Touch(0, 0);
    Touch(0, 10);  // the only vertical movement
    for (int step = 1; step <= 25; ++step)
        Touch(static_cast<float>(step), 10);
    EXPECT_FLOAT_EQ(Horizontal(), 1.0f);  // raw again: the vertical one has left the queue
    EXPECT_FLOAT_EQ(Vertical(), 0.0f);
}

}  // namespace
}  // namespace crowd
