/*
 * Feeds game signals straight to two advertising services and checks when they show an
 * interstitial and how they answer a request to double the experience. Both services write to the
 * same captured console, so the tests count shown advertisements by searching its lines. Answers
 * to the rewarded video come back over the bus to a recorder. Time passes only in RunSeconds, so a
 * delayed interstitial appears only after enough steps.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/services/AdUnitAdsService.h"
#include "game/shell/services/PlacementAdsService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/FrameClock.h"
#include "platform/routines/Scheduler.h"
#include "platform/sdk/AdUnitAdvertising.h"
#include "platform/sdk/PlacementAdvertising.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns the two possible answers into words in one list, so that a test can check both their
// number and their order.
struct AnswerRecorder {
    void OnDoubled(const XpDoubledSignal&) { answers.push_back("doubled"); }
    void OnFailed(const FailedToDoubleXpSignal&) { answers.push_back("failed"); }
    std::vector<std::string> answers;
};

// The engine clock and the scheduler, stepped together by hand, and the answers of the video.
class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        // Both signals are declared before the recorder subscribes and before a derived fixture
        // makes its service.
        bus.Declare<XpDoubledSignal>();
        bus.Declare<FailedToDoubleXpSignal>();
        bus.Subscribe(&recorder, &AnswerRecorder::OnDoubled);
        bus.Subscribe(&recorder, &AnswerRecorder::OnFailed);
    }

    void RunSeconds(float seconds) {
        // The margin absorbs rounding in the summed steps. With a fixedStep of 0.02, 0.4 seconds
        // should take 20 steps; a sum that lands just under 0.4 would otherwise add a 21st and
        // blur the checks close to the half second.
        for (float passed = 0.0f; passed < seconds - 1e-4f; passed += clock.fixedStep()) {
            clock.Advance();
            // The clock advances first so that the scheduler receives the length of the step just
            // made.
            scheduler.Step(clock.deltaTime());
        }
    }
    // Counts console lines that contain the text, not occurrences within a line.
    int Lines(const std::string& part) const {
        const std::vector<std::string> texts = console.texts();
        return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const std::string& text) {
            return text.find(part) != std::string::npos;
        }));
    }

    // As a member of the base fixture it captures before the networks of the derived fixtures are
    // made, so their initialisation output is recorded too.
    test_support::ConsoleCapture console;
    engine::FrameClock clock;
    routines::Scheduler scheduler;
    signals::SignalBus bus;
    AnswerRecorder recorder;
};

class PlacementAdsServiceTest : public AdsTest {
protected:
    OtherSettings settings{.BundleId = "com.example.crowd",
                           .AdsGameId = "game-7",
                           .AdsTestMode = true,
                           .GameOverPlacemendId = "interstitial",
                           .RendPlayerPlacemendId = "video"};
    sdk::PlacementAdvertising network{clock, 3.0f};
    // Held by a shared pointer so that a test can give up its reference while an interstitial is
    // still waiting.
    std::shared_ptr<PlacementAdsService> ads =
        std::make_shared<PlacementAdsService>(settings, bus, network, scheduler);

    // Relies on the line that the network writes when it shows a placement, with the identifier
    // from the settings in quotes.
    int Interstitials() const { return Lines("'interstitial' shows"); }
};

TEST_F(PlacementAdsServiceTest, InitialisesTheNetworkWithTheGameIdAndTestMode) {
    EXPECT_EQ(network.gameId(), "game-7");
    EXPECT_TRUE(network.testMode());
}

TEST_F(PlacementAdsServiceTest, EverySecondCountedMatchEndShowsAnInterstitialHalfASecondLater) {
    // Kills and finished matches share one count. The first kill shows nothing; the finished match
    // makes two, and the advertisement comes between 0.4 and 0.6 seconds later. The next kill
    // starts a new pair, the game start adds nothing, and the last finished match completes it,
    // which gives 0, 0, 1, 1, 2.
    std::vector<int> shown;
    ads->OnPlayerKilled({});
    RunSeconds(5.0f);
    shown.push_back(Interstitials());
    ads->OnMatchFinished({});
    RunSeconds(0.4f);
    shown.push_back(Interstitials());
    RunSeconds(0.2f);
    shown.push_back(Interstitials());
    RunSeconds(5.0f);
    ads->OnPlayerKilled({});
    ads->OnGameStart({});  // not counted
    RunSeconds(5.0f);
    shown.push_back(Interstitials());
    ads->OnMatchFinished({});
    RunSeconds(5.0f);
    shown.push_back(Interstitials());
    EXPECT_THAT(shown, ElementsAre(0, 0, 1, 1, 2));
}

TEST_F(PlacementAdsServiceTest, AnInterstitialThatIsNotReadyIsSkippedAndTheCountStartsAgain) {
    network.Withhold("interstitial");
    ads->OnPlayerKilled({});
    ads->OnPlayerKilled({});
    RunSeconds(1.0f);
    // The placement is available again, but the skipped attempt has used up the pair. The third
    // kill therefore counts as one and shows nothing; had the count been kept, an interstitial
    // would appear here.
    network.Withhold("interstitial", false);
    ads->OnPlayerKilled({});
    RunSeconds(1.0f);
    EXPECT_EQ(Interstitials(), 0);
    EXPECT_TRUE(console.lines.size() == 1u) << "only the initialisation line";
}

// No time is stepped in this test, so each answer must arrive before OnDoubleXp returns. The
// success is reported while the video is still showing, not when it ends.
TEST_F(PlacementAdsServiceTest, TheRewardedVideoIsAnsweredInTheSameCall) {
    network.Withhold("video");
    ads->OnDoubleXp({});
    EXPECT_THAT(recorder.answers, ElementsAre("failed"));
    network.Withhold("video", false);
    ads->OnDoubleXp({});
    EXPECT_THAT(recorder.answers, ElementsAre("failed", "doubled"));
    EXPECT_TRUE(network.isShowing());
    EXPECT_EQ(Lines("'video' shows"), 1);
}

TEST_F(PlacementAdsServiceTest, AWaitingInterstitialOutlivesItsOwner) {
    ads->OnPlayerKilled({});
    ads->OnPlayerKilled({});
    // Both kills are counted, but the half second has not passed. Dropping the fixture's reference
    // must not cancel the wait.
    ads.reset();
    RunSeconds(1.0f);
    EXPECT_EQ(Interstitials(), 1);
}

class AdUnitAdsServiceTest : public AdsTest {
protected:
    sdk::AdUnitAdvertising network;
    std::shared_ptr<AdUnitAdsService> ads = std::make_shared<AdUnitAdsService>(
        bus, network, scheduler, AdUnitAdsService::Settings{"app", "interstitial-unit", "video-unit"});
};

// Unlike the placement service, this one tries at every match end, hence three attempts. The first
// has no game start before it and finds nothing loaded; each of the two later starts loads one
// interstitial, which the following match end shows.
TEST_F(AdUnitAdsServiceTest, EveryMatchEndShowsTheInterstitialRequestedAtTheStart) {
    ads->OnPlayerKilled({});
    RunSeconds(1.0f);
    EXPECT_THAT(console.texts().back(), HasSubstr("Interstitial not loaded"));
    ads->OnGameStart({});
    ads->OnMatchFinished({});
    RunSeconds(1.0f);
    ads->OnGameStart({});
    ads->OnPlayerKilled({});
    RunSeconds(1.0f);
    EXPECT_EQ(Lines("Interstitial 'interstitial-unit' shown"), 2);
    EXPECT_EQ(Lines(">>>> INTERSTITIAL"), 3);
    EXPECT_EQ(Lines("[AdUnitAdsService]: Interstitial loaded"), 2);
}

TEST_F(AdUnitAdsServiceTest, TheRewardedVideoIsShownOnlyOnceLoaded) {
    ads->OnDoubleXp({});
    // The game start requests the video too, and it is ready without any step of the scheduler, so
    // the second request succeeds where the first one failed.
    ads->OnGameStart({});
    ads->OnDoubleXp({});
    EXPECT_THAT(recorder.answers, ElementsAre("failed", "doubled"));
    EXPECT_EQ(Lines("[AdUnitAdsService]: Rewarded video rewarded 1 reward"), 1);
}

}  // namespace
}  // namespace crowd
