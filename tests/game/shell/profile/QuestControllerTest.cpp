/*
 * Drives the quest store through the signal bus with real files: a test reports item counts as
 * QuestItemSignal, the store adds them up, saves QuestDb.json and answers with
 * QuestCompletedSignal, which a recorder collects together with the file text of that moment. The
 * quest definitions come from a JSON resource that is read when the store is made, so a test can
 * remove or replace it before calling Start. The later tests cover a bad definition file, which
 * stops construction, and a damaged store file, which is set aside while counting goes on.
 */
#include "game/shell/profile/QuestController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Kill3 and Convert10 add up reports, while Kill3InOneGame and Convert5 look at a single report.
// ConvertPeople serves one quest of each kind, and Nameless has no entry under Items, which gives
// the missing-description case.
constexpr const char* kQuestData = R"({
  "Items": [
    {"Id": "KillPlayers", "FormattedDescription": "Defeat {0} leaders"},
    {"Id": "KillPlayersInOneGame", "FormattedDescription": "Defeat {0} leaders in one match"},
    {"Id": "ConvertPeople", "FormattedDescription": "Win {0} people"}
  ],
  "Quests": [
    {"QuestId": "Kill3", "Type": "Combine", "ItemId": "KillPlayers", "RequiredCount": 3},
    {"QuestId": "Kill3InOneGame", "Type": "Reach", "ItemId": "KillPlayersInOneGame", "RequiredCount": 3},
    {"QuestId": "Convert5", "Type": "Reach", "ItemId": "ConvertPeople", "RequiredCount": 5},
    {"QuestId": "Convert10", "Type": "Combine", "ItemId": "ConvertPeople", "RequiredCount": 10},
    {"QuestId": "Undescribed", "Type": "Combine", "ItemId": "Nameless", "RequiredCount": 1}
  ]
})";

// Each completion, with the store's file as the completion's handlers see it.
struct CompletionRecorder {
    // Runs inside the store's Fire call, so the text read here shows which saves came before the
    // signal and which are still to follow.
    void OnQuestCompleted(const QuestCompletedSignal& signal) {
        completed.push_back(signal.QuestId);
        fileAtCompletion.push_back(test_support::TemporaryFolder::Read(file));
    }
    std::filesystem::path file;
    std::vector<std::string> completed;
    std::vector<std::string> fileAtCompletion;
};

class QuestControllerTest : public ::testing::Test {
protected:
    QuestControllerTest() {
        assets.Write("resources/QuestData.json", kQuestData);
        bus.Declare<QuestItemSignal>();
        bus.Declare<QuestCompletedSignal>();
        recorder.file = dbFile;
        bus.Subscribe(&recorder, &CompletionRecorder::OnQuestCompleted);
    }

    // Making the store is left to the test, since the resource and QuestDb.json have to be in
    // their intended state first.
    QuestController& Start() {
        quests = std::make_unique<QuestController>(bus, std::make_shared<FileService>(), resources);
        return *quests;
    }
    void Report(const std::string& itemId, int count) { bus.Fire(QuestItemSignal{itemId, count}); }
    std::string DbText() const { return test_support::TemporaryFolder::Read(dbFile); }

    // Declaration order matters: dbFile is taken from data, resources from assets and types, and
    // quests comes last so that the store is destroyed while the bus still exists.
    test_support::DataDirectory data;
    test_support::TemporaryFolder assets;
    std::filesystem::path dbFile = data.path() / "QuestDb.json";
    test_support::ConsoleCapture console;
    engine::ComponentTypes types;
    engine::Resources resources{assets.path(), types};
    signals::SignalBus bus;
    CompletionRecorder recorder;
    std::unique_ptr<QuestController> quests;
};

TEST_F(QuestControllerTest, AFreshDataDirectoryGetsAnEmptyStore) {
    Start();
    EXPECT_EQ(DbText(), R"({"CompletedQuests":[],"ItemCountSum":{},"ItemCountMax":{}})");
}

TEST_F(QuestControllerTest, ReachNeedsOneReportOfTheCountAndCombineTheSum) {
    QuestController& store = Start();
    Report("KillPlayersInOneGame", 2);
    Report("KillPlayers", 2);
    Report("KillPlayersInOneGame", 2);
    EXPECT_TRUE(recorder.completed.empty());
    Report("KillPlayers", 2);  // a sum of 4
    EXPECT_THAT(recorder.completed, ElementsAre("Kill3"));
    Report("KillPlayersInOneGame", 3);
    EXPECT_THAT(recorder.completed, ElementsAre("Kill3", "Kill3InOneGame"));

    Report("KillPlayers", 5);  // completed quests stay completed, the counts go on
    EXPECT_THAT(recorder.completed, ElementsAre("Kill3", "Kill3InOneGame"));
    // KillPlayers had reports of 2, 2 and 5, giving the sum 9 and the last count 5;
    // KillPlayersInOneGame had 2, 2 and 3, giving 7 and 3.
    EXPECT_EQ(
        DbText(),
        R"({"CompletedQuests":["Kill3","Kill3InOneGame"],"ItemCountSum":{"KillPlayers":9,"KillPlayersInOneGame":7},"ItemCountMax":{"KillPlayers":5,"KillPlayersInOneGame":3}})");
    // CurrentCount is not cut off at RequiredCount, and the {0} in the description stays unfilled.
    const QuestProgress progress = store.GetQuestProgress("Kill3");
    EXPECT_EQ(progress.FormattedDescription, "Defeat {0} leaders");
    EXPECT_EQ(progress.RequiredCount, 3);
    EXPECT_EQ(progress.CurrentCount, 9);
    EXPECT_THAT(console.texts(), ElementsAre("[QuestController]: Quest data not found",
                                             "[QuestController]: Quest completed: Kill3",
                                             "[QuestController]: Quest completed: Kill3InOneGame"));
}

TEST_F(QuestControllerTest, OneReportCanCompleteSeveralQuestsEachRewardedBeforeItIsWritten) {
    Start();
    Report("ConvertPeople", 12);
    EXPECT_THAT(recorder.completed, ElementsAre("Convert5", "Convert10"));
    // The new count is saved before the first signal, and a quest enters CompletedQuests on disk
    // only after its own signal has been handled. If a handler's work is cut short, the quest is
    // therefore not yet on file as completed.
    EXPECT_THAT(recorder.fileAtCompletion[0],
                HasSubstr(R"("CompletedQuests":[],"ItemCountSum":{"ConvertPeople":12})"));
    EXPECT_THAT(recorder.fileAtCompletion[1], HasSubstr(R"("CompletedQuests":["Convert5"])"));
    EXPECT_THAT(DbText(), HasSubstr(R"("CompletedQuests":["Convert5","Convert10"])"));
}

TEST_F(QuestControllerTest, AReportOfZeroSetsTheLatestCountAndLeavesTheSum) {
    QuestController& store = Start();
    Report("ConvertPeople", 4);
    Report("ConvertPeople", 0);
    // ItemCountMax holds the latest report, not the highest: after 4 and then 0 the Reach quest
    // stands at 0, while the Combine quest keeps 4 + 0 = 4.
    EXPECT_EQ(store.GetQuestProgress("Convert5").CurrentCount, 0);
    EXPECT_EQ(store.GetQuestProgress("Convert10").CurrentCount, 4);
}

TEST_F(QuestControllerTest, TheStoreIsReadBackAndItsSumsStopAtTheLargestInt) {
    Start();
    Report("KillPlayers", 3);
    // The first store has to go before the second is made; plain reassignment in Start would build
    // the new one while the old one still listened.
    quests.reset();
    QuestController& store = Start();
    EXPECT_EQ(store.GetQuestProgress("Kill3").CurrentCount, 3);
    Report("KillPlayers", 1);
    EXPECT_THAT(recorder.completed, ElementsAre("Kill3")) << "not completed a second time";

    Report("ConvertPeople", std::numeric_limits<int>::max());
    // A plain int addition would overflow here, which is undefined behaviour; the sum stays at the
    // maximum instead.
    Report("ConvertPeople", 5);
    EXPECT_EQ(store.GetQuestProgress("Convert10").CurrentCount, std::numeric_limits<int>::max());
}

TEST_F(QuestControllerTest, UnknownQuestsAndUndescribedItemsGiveAnErrorLineAndAnEmptyAnswer) {
    QuestController& store = Start();
    const QuestProgress unknown = store.GetQuestProgress("Nowhere");
    EXPECT_EQ(unknown.RequiredCount, 0);
    EXPECT_EQ(unknown.CurrentCount, 0);
    EXPECT_EQ(unknown.FormattedDescription, "");
    Report("Nameless", 1);
    const QuestProgress undescribed = store.GetQuestProgress("Undescribed");
    EXPECT_EQ(undescribed.FormattedDescription, "");
    EXPECT_EQ(undescribed.CurrentCount, 1);
    EXPECT_EQ(console.lines.size(), 4u);  // not found, completed, two errors
    EXPECT_EQ(console.lines[1].level, engine::ConsoleLevel::Error);
    EXPECT_EQ(console.lines[3].level, engine::ConsoleLevel::Error);
}

TEST_F(QuestControllerTest, WithoutTheQuestResourceItemsAreStillCounted) {
    std::filesystem::remove(assets.path() / "resources/QuestData.json");
    QuestController& store = Start();
    Report("KillPlayers", 3);
    EXPECT_TRUE(recorder.completed.empty());
    // With no definitions Kill3 is an unknown quest, so the answer is the empty one even though
    // the count of 3 is saved.
    EXPECT_EQ(store.GetQuestProgress("Kill3").RequiredCount, 0);
    EXPECT_THAT(console.texts()[0], HasSubstr("QuestData is missing"));
    EXPECT_THAT(DbText(), HasSubstr(R"("ItemCountSum":{"KillPlayers":3})"));
}

TEST_F(QuestControllerTest, AMalformedQuestResourceIsRefusedNamingTheEntryAndTheField) {
    assets.Write(
        "resources/QuestData.json",
        R"({"Items": [], "Quests": [{"QuestId": "Q", "Type": "Sometimes", "ItemId": "I", "RequiredCount": 1}]})");
    try {
        Start();
        FAIL() << "no error";
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.file(), HasSubstr("QuestData.json"));
        EXPECT_EQ(error.field(), "Quests[0].Type");
    }
    // The exception left the constructor before quests was assigned, so the pointer is still null
    // and no half-made store may remain subscribed.
    QuestItemSignal report{"KillPlayers", 1};
    EXPECT_NO_THROW(bus.Fire(report)) << "a store that was not made listens to nothing";
}

struct DamagedDb {
    const char* name;
    std::string text;
    bool readable;  // a JSON object: its valid keys are kept, the file is copied aside
};

class DamagedQuestDbTest : public QuestControllerTest, public ::testing::WithParamInterface<DamagedDb> {};

TEST_P(DamagedQuestDbTest, IsKeptAsideAndReplacedAsTheProfileIs) {
    data.Write("QuestDb.json", GetParam().text);
    QuestController& store = Start();

    const std::vector<std::filesystem::path> kept = data.FilesStartingWith("QuestDb.json.corrupt-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(test_support::TemporaryFolder::Read(kept[0]), GetParam().text);
    ASSERT_EQ(console.lines.size(), 1u);
    EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Error);
    EXPECT_THAT(console.lines[0].text, HasSubstr("[QuestController]: Quest data damaged ("));
    EXPECT_THAT(console.lines[0].text, HasSubstr("kept as " + kept[0].string()));
    EXPECT_EQ(store.GetQuestProgress("Kill3").CurrentCount, GetParam().readable ? 2 : 0);
    Report("KillPlayersInOneGame", 1);
    // The report of 1 is below the 3 that Kill3InOneGame needs, so no completion is mixed into the
    // text. Bad values are gone from it: a CompletedQuests that was not a list became an empty
    // one, and neither -4 nor 1e12 is written back.
    EXPECT_EQ(DbText(), std::string(R"({"CompletedQuests":[],"ItemCountSum":{)") +
                            (GetParam().readable ? R"("KillPlayers":2,)" : "") +
                            R"("KillPlayersInOneGame":1},"ItemCountMax":{"KillPlayersInOneGame":1}})")
        << "the next save writes a store that loads";
}

// The last two cases are valid JSON with a count outside the accepted range: below zero, or above
// the int maximum of 2147483647. Only that entry is lost, as KillPlayers keeps its sum of 2.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedQuestDbTest,
    ::testing::Values(
        DamagedDb{"Truncated", R"({"CompletedQuests":["Kil)", false}, DamagedDb{"NotAnObject", "[]", false},
        DamagedDb{"CompletedNotAList", R"({"CompletedQuests":"Kill3","ItemCountSum":{"KillPlayers":2}})",
                  true},
        DamagedDb{"NegativeCount", R"({"ItemCountSum":{"KillPlayers":2,"ConvertPeople":-4}})", true},
        DamagedDb{"HugeCount", R"({"ItemCountSum":{"KillPlayers":2},"ItemCountMax":{"KillPlayers":1e12}})",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace crowd
