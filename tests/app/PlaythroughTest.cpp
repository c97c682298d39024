#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/GameHost.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

HostOptions Options(const std::filesystem::path& data, const std::filesystem::path& script) {
    return test_support::DemoCityOptions(data, 3, script);
}

// Names the player, starts every match (the first Enter of the first claims the daily reward over
// the start menu), continues from either end screen and answers the rate dialog.
constexpr const char* kPlayerWhoGoesOn = R"({"events": [
    {"on": "EnterNameFormMap", "at": 0.5, "type": "Ann"},
    {"on": "EnterNameFormMap", "at": 1.0, "press": "Enter"},
    {"on": "StartMenuMap", "at": 1.0, "press": "Enter"},
    {"on": "StartMenuMap", "at": 3.0, "press": "Enter"},
    {"on": "KilledMap", "at": 1.0, "press": "Enter"},
    {"on": "TimeoutMap", "at": 1.0, "press": "Enter"},
    {"on": "RateDialogMap", "at": 1.0, "press": "N"}]})";

// Counts the rate dialogs the results open.
struct RateDialogs {
    void OnShow(const ShowRateDialogSignal&) { ++opened; }
    int opened = 0;
};

// Short matches of three crowds, so the player always finishes in the top three.
TEST(PlaythroughTest, TheInterstitialFollowsTheSecondCountedEndAndTheFourthRankingAsksForARating) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const auto script = folder.Write("player.json", kPlayerWhoGoesOn);
    GameHost host(Options(folder.path() / "data", script), nullptr, [](SettingsAsset& settings) {
        settings.GeneralSettings.MatchTimeSeconds = 5.0f;
        settings.GeneralSettings.PlayerCount = 3;
    });
    const std::string interstitial =
        "Advertisement '" + host.settings().OtherSettings.GameOverPlacemendId + "'";
    const auto interstitials = [&] {
        const auto texts = console.texts();
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& text) { return text.find(interstitial) == 0; });
    };

    host.StartMatch();
    auto bus = host.application().Resolve<signals::SignalBus>();
    RateDialogs rateDialogs;
    bus->Subscribe(&rateDialogs, &RateDialogs::OnShow);
    bus->Fire(PlayerKilledSignal{"Ann", true, "Rival", false});  // the crowd rules' report of the death
    host.FinishMatch();
    ASSERT_EQ(host.ranking().size(), 3u);

    host.PlayMatch(2, 4);  // the first time-out; leaving its results is the second counted end
    EXPECT_EQ(interstitials(), 0);
    host.PlayMatch(3, 4);
    EXPECT_EQ(interstitials(), 1) << "half a second after the second counted end";
    EXPECT_EQ(rateDialogs.opened, 0);
    host.PlayMatch(4, 4);
    host.LeaveResults();
    EXPECT_EQ(rateDialogs.opened, 1) << "the fourth ranking in the top three asks on continuing";
    EXPECT_EQ(interstitials(), 1) << "a continue through the rate dialog is not counted";
    bus->Unsubscribe(&rateDialogs, &RateDialogs::OnShow);
}

// Counts the matches that start.
struct MatchStarts {
    void OnStart(const StartGameSignal&) { ++count; }
    int count = 0;
};

// A person's run has no count of matches: each continue leads to the start menu and the next match,
// until the player quits.
TEST(PlaythroughTest, WithoutACountTheNextMatchStartsAfterEachContinueUntilThePlayerQuits) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const auto script = folder.Write("player.json", kPlayerWhoGoesOn);
    std::ostringstream printed;
    GameHost host(Options(folder.path() / "data", script), &printed,
                  [](SettingsAsset& settings) { settings.GeneralSettings.MatchTimeSeconds = 5.0f; });
    auto bus = host.application().Resolve<signals::SignalBus>();
    MatchStarts starts;
    bus->Subscribe(&starts, &MatchStarts::OnStart);

    host.PlayMatches(std::nullopt, [&starts] { return starts.count >= 3; });

    EXPECT_EQ(starts.count, 3);
    EXPECT_EQ(host.ranking().size(), static_cast<std::size_t>(host.settings().GeneralSettings.PlayerCount))
        << "the third match was played to its end";
    EXPECT_THAT(printed.str(), HasSubstr("\nMatch 3\n")) << "a run without an end counts no total";
    bus->Unsubscribe(&starts, &MatchStarts::OnStart);
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    return nlohmann::json::parse(std::ifstream(file));
}

// Two runs of the default script on one data folder, with the same seed: what the first leaves, the
// second starts from.
TEST(PlaythroughTest, TheNextRunReadsTheProfileTheQuestsAndTheDailyRewardTheLastOneWrote) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const auto data = folder.path() / "data";
    const HostOptions options = Options(data, test_support::kDefaultRun);
    std::ostringstream first;
    {
        GameHost host(options, &first);
        host.PlayMatch(1, 1);
        host.LeaveResults();
    }
    const nlohmann::json profile = ReadJson(data / "PlayerState.json");
    const nlohmann::json quests = ReadJson(data / "QuestDb.json");
    const nlohmann::json preferences = ReadJson(data / "Preferences.json");
    EXPECT_THAT(first.str(), HasSubstr("NameForm"));
    EXPECT_THAT(first.str(), HasSubstr("DailyRewardScreen"));

    std::ostringstream second;
    {
        GameHost host(options, &second);
        host.PlayMatch(1, 1);
        host.LeaveResults();
    }
    EXPECT_THAT(second.str(), Not(HasSubstr("NameForm"))) << "the name is known";
    EXPECT_THAT(second.str(), Not(HasSubstr("DailyRewardScreen"))) << "today's reward is claimed";
    EXPECT_THAT(second.str(),
                HasSubstr("StartScreen: Ann | Best | " + std::to_string(profile["MaxScore"].get<int>())));
    EXPECT_EQ(ReadJson(data / "Preferences.json"), preferences) << "the claim is kept, not made again";
    const nlohmann::json questsAfter = ReadJson(data / "QuestDb.json");
    for (const auto& [item, sum] : quests["ItemCountSum"].items())
        EXPECT_GT(questsAfter["ItemCountSum"][item].get<int>(), sum.get<int>()) << item << " counts on";
    EXPECT_GT(ReadJson(data / "PlayerState.json")["Level"].get<int>() * 1000 +
                  ReadJson(data / "PlayerState.json")["CurrentXp"].get<int>(),
              profile["Level"].get<int>() * 1000 + profile["CurrentXp"].get<int>())
        << "experience adds to what the first run left";
}

}  // namespace
}  // namespace crowd
