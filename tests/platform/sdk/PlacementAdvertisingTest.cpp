/*
 * Tests placements whose advertisements last a set time on a simulated frame clock, so no test
 * really waits. Initialisation makes placements ready, showing one makes them all unready until
 * its time has passed, and withholding one affects that placement alone. Outcomes are read from
 * the state queries and the captured console text.
 */
#include "platform/sdk/PlacementAdvertising.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/FrameClock.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace sdk {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class PlacementAdvertisingTest : public ::testing::Test {
protected:
    // Advances in whole steps until at least the given time has passed: with a step of 0.5, a call
    // for 1.2 seconds advances three times, to 1.5.
    void RunSeconds(float seconds) {
        for (float passed = 0.0f; passed < seconds; passed += clock.fixedStep())
            clock.Advance();
    }

    engine::test_support::ConsoleCapture console;
    // Has to stay above the advertising object, which is constructed with it; members are
    // initialised in declaration order.
    engine::FrameClock clock;
    PlacementAdvertising ads{clock, 2.0f};
};

TEST_F(PlacementAdvertisingTest, NothingIsReadyBeforeInitialisation) {
    EXPECT_FALSE(ads.IsReady("video"));
    EXPECT_EQ(ads.GetPlacementContent("video"), nullptr);
    ads.Initialize("game", true);
    EXPECT_TRUE(ads.isInitialized());
    EXPECT_TRUE(ads.testMode());
    EXPECT_TRUE(ads.IsReady("video"));
}

TEST_F(PlacementAdvertisingTest, AShownAdvertisementTakesItsTimeOnTheEngineClock) {
    ads.Initialize("game", false);
    PlacementContent* content = ads.GetPlacementContent("interstitial");
    ASSERT_NE(content, nullptr);
    ASSERT_TRUE(content->isShowableAdvertisement());
    content->Show();
    EXPECT_TRUE(ads.isShowing());
    EXPECT_FALSE(ads.IsReady("video"));  // one advertisement at a time
    EXPECT_FALSE(content->isShowableAdvertisement());

    // The two runs fall on either side of the 2 second length: still showing after about 1.9, over
    // after about 2.1.
    RunSeconds(1.9f);
    EXPECT_TRUE(ads.isShowing());
    RunSeconds(0.2f);
    EXPECT_FALSE(ads.isShowing());
    EXPECT_TRUE(ads.IsReady("interstitial"));
    // The list is exact, so the end of the show must add no message of its own.
    EXPECT_THAT(console.infos,
                ElementsAre(HasSubstr("initialised"), HasSubstr("'interstitial' shows for 2 s")));
}

TEST_F(PlacementAdvertisingTest, AWithheldPlacementIsNotReadyAndItsContentCannotBeShown) {
    ads.Initialize("game", false);
    PlacementContent* content = ads.GetPlacementContent("video");
    ASSERT_NE(content, nullptr);
    ads.Withhold("video");
    EXPECT_FALSE(ads.IsReady("video"));
    EXPECT_EQ(ads.GetPlacementContent("video"), nullptr);
    EXPECT_TRUE(ads.IsReady("interstitial"));
    // Content fetched before the withholding is still a valid pointer, so Show itself must check
    // again and refuse with an error.
    content->Show();
    EXPECT_FALSE(ads.isShowing());
    EXPECT_THAT(console.errors, ElementsAre(HasSubstr("'video' cannot be shown")));
    ads.Withhold("video", false);
    EXPECT_TRUE(ads.IsReady("video"));
}

}  // namespace
}  // namespace sdk
