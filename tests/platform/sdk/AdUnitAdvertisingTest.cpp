/*
 * Checks the interstitial and rewarded video through the events they raise: handlers append a line
 * per event to a shared log, and the tests compare the whole log. Both kinds of advertisement hang
 * off one network object, which must be initialised before a load can succeed. A load is good for
 * a single show, and loads that cannot succeed are reported through the failure event.
 */
#include "platform/sdk/AdUnitAdvertising.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/engine/EngineTestSupport.h"

namespace sdk {
namespace {

using ::testing::ElementsAre;

// Writes the name of every event the advertisement raises into `log`.
void Record(InterstitialAd& ad, std::vector<std::string>& log) {
    // The handlers keep a reference to the log, so it has to outlive whatever the advertisement
    // raises.
    ad.OnAdLoaded.Add([&log] { log.push_back("loaded"); });
    ad.OnAdFailedToLoad.Add([&log](const std::string& message) { log.push_back("failed: " + message); });
    ad.OnAdOpening.Add([&log] { log.push_back("opening"); });
    ad.OnAdClosed.Add([&log] { log.push_back("closed"); });
}

TEST(AdUnitAdvertisingTest, InterstitialsLoadOnceTheNetworkIsInitialisedAndShowOnce) {
    engine::test_support::ConsoleCapture console;
    AdUnitAdvertising network;
    std::vector<std::string> log;
    InterstitialAd ad(network, "unit");
    Record(ad, log);
    // Loading too early does not throw; it gives the first "failed" entry, and the same object
    // loads normally after Initialize.
    ad.LoadAd(AdRequest{});
    network.Initialize("app");
    ad.LoadAd(AdRequest{});
    EXPECT_TRUE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(ad.IsLoaded());
    ad.Show();  // spent
    EXPECT_THAT(log, ElementsAre("failed: the network is not initialised", "loaded", "opening", "closed"));
    EXPECT_EQ(console.errors.size(), 1u);

    // This one writes to the same log, so its failure follows the four entries of the first
    // advertisement.
    InterstitialAd unnamed(network, "");
    Record(unnamed, log);
    unnamed.LoadAd(AdRequest{});
    ad.Destroy();
    ad.LoadAd(AdRequest{});
    EXPECT_THAT(log, ElementsAre("failed: the network is not initialised", "loaded", "opening", "closed",
                                 "failed: no ad unit id", "failed: the advertisement was destroyed"));
}

TEST(AdUnitAdvertisingTest, TheRewardedVideoPlaysWholeAndRewards) {
    engine::test_support::ConsoleCapture console;
    AdUnitAdvertising network;
    network.Initialize("app");
    RewardedVideoAd& video = network.rewardedVideo();
    std::vector<std::string> log;
    video.OnAdOpening.Add([&log] { log.push_back("opening"); });
    video.OnAdStarted.Add([&log] { log.push_back("started"); });
    video.OnAdRewarded.Add([&log](const AdReward& reward) {
        // The cast keeps the text at "1"; std::to_string on a floating-point amount would give
        // "1.000000".
        log.push_back("rewarded " + std::to_string(int(reward.Amount)) + " " + reward.Type);
    });
    video.OnAdClosed.Add([&log] { log.push_back("closed"); });
    video.LoadAd(AdRequest{}, "video-unit");
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    EXPECT_FALSE(video.IsLoaded());
    // No clock is advanced, so the whole sequence has to be raised inside Show, with the reward
    // before the close.
    EXPECT_THAT(log, ElementsAre("opening", "started", "rewarded 1 reward", "closed"));
}

}  // namespace
}  // namespace sdk
