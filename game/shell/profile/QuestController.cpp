/*
 * Counts reported quest items and completes the quests whose count is reached. A report first
 * updates and saves the counts, then the definitions are scanned in their order, and each newly
 * completed quest is recorded, announced and saved. The definitions come from the resource and are
 * not changed after loading; the counts and completed ids are what the file keeps. Progress
 * queries read the same counts and change nothing.
 */
#include "game/shell/profile/QuestController.h"

#include <algorithm>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/QuestDbFormat.h"
#include "game/shell/profile/SaturatingAdd.h"
#include "game/shell/profile/StoredFiles.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr const char* kQuestResource = "QuestData";

ILog& Log() {
    static ILog& log = LogManager::GetLogger("QuestController");
    return log;
}

// A missing resource gives empty lists, so reports are still counted but complete nothing. A
// malformed one raises, and the error leaves through the constructor.
QuestData LoadQuestData(engine::Resources& resources) {
    std::optional<QuestData> quests = QuestData::Load(resources);
    if (!quests) {
        Log().ErrF("The resource {0} is missing: there are no quests", {kQuestResource});
        return {};
    }
    return std::move(*quests);
}

// Looks up without inserting, so asking about an item that was never reported gives 0 and adds no
// entry.
int CountOf(const std::map<std::string, int>& counts, const std::string& itemId) {
    const auto found = counts.find(itemId);
    return found == counts.end() ? 0 : found->second;
}

}  // namespace

// The path member is declared before the file member and so is built first; the file's initializer
// reads it, and swapping the two declarations would hand over an unbuilt path.
QuestController::QuestController(signals::SignalBus& signalBus, std::shared_ptr<IFileService> fileService,
                                 engine::Resources& resources)
    : _dbPath(engine::Application::persistentDataPath() / kQuestDbFile),
      _signalBus(signalBus),
      _file(std::move(fileService), _dbPath, Log(), "Quest data") {
    _signalBus.Subscribe(this, &QuestController::OnQuestItemReceived);
    try {
        _questData = LoadQuestData(resources);
        // The text is read into a separate store that replaces the current one when complete, so
        // text that raises leaves the empty store untouched.
        const bool loaded = _file.Load([this](const std::string& text) {
            QuestDbFormat::ReadResult read = QuestDbFormat::Read(text);
            _db = std::move(read.db);
            return read.faults;
        });
        if (!loaded)
            SaveDb();  // a new store, written at once
    } catch (...) {
        // The destructor does not run when a constructor throws, so the subscription made above
        // has to be undone here; otherwise the bus would still refer to an object that no longer
        // exists.
        _signalBus.Unsubscribe(this, &QuestController::OnQuestItemReceived);
        throw;
    }
}

QuestController::~QuestController() {
    _signalBus.Unsubscribe(this, &QuestController::OnQuestItemReceived);
}

void QuestController::OnQuestItemReceived(const QuestItemSignal& signal) {
    // Must come before the scan, because the sum compared below has to include this report.
    SaveItem(signal);
    for (const Quest& quest : _questData.Quests) {
        // Completed quests are skipped, so a sum that stays above the required count does not
        // announce the quest again.
        if (quest.ItemId != signal.ItemId || IsCompleted(quest.QuestId))
            continue;
        // With a required count of 10 and reports of 4 and then 7, a Combine quest sees 11 and
        // completes on the second report, while a Reach quest sees 7 and stays open.
        const int value =
            quest.Type == QuestType::Combine ? GetCombinedItemCount(quest.ItemId) : signal.ItemCount;
        if (value < quest.RequiredCount)
            continue;
        // Recorded before the signal, so a handler that reports another item of the same kind
        // finds the quest completed and does not complete it twice.
        _db.CompletedQuests.push_back(quest.QuestId);
        _signalBus.Fire(QuestCompletedSignal{quest.QuestId});
        Log().InfoF("Quest completed: {0}", {quest.QuestId});
        SaveDb();
    }
}

QuestProgress QuestController::GetQuestProgress(const std::string& questId) const {
    const Quest* quest = _questData.FindQuest(questId);
    if (!quest) {
        Log().ErrF("No quest {0} in {1}", {questId, kQuestResource});
        return {};
    }
    const ItemData* item = _questData.FindItem(quest->ItemId);
    // An item without a description is not fatal: the progress is returned with empty text and its
    // counts intact.
    if (!item)
        Log().ErrF("Quest {0} counts the item {1}, which {2} does not describe",
                   {questId, quest->ItemId, kQuestResource});
    // For a Reach quest this is the latest report, so progress can fall: reports of 7 and then 3
    // show 3.
    const int current = quest->Type == QuestType::Combine ? GetCombinedItemCount(quest->ItemId)
                                                          : GetMaxItemCount(quest->ItemId);
    return {item ? item->FormattedDescription : std::string(), quest->RequiredCount, current};
}

void QuestController::SaveItem(const QuestItemSignal& signal) {
    // The lookup inserts 0 for a new item, so its first report starts the sum.
    int& sum = _db.ItemCountSum[signal.ItemId];
    sum = SaturatingAdd(sum, signal.ItemCount);
    _db.ItemCountMax[signal.ItemId] = signal.ItemCount;
    SaveDb();
}

void QuestController::SaveDb() {
    _file.Save(QuestDbFormat::Write(_db));
}

int QuestController::GetCombinedItemCount(const std::string& itemId) const {
    return CountOf(_db.ItemCountSum, itemId);
}

int QuestController::GetMaxItemCount(const std::string& itemId) const {
    return CountOf(_db.ItemCountMax, itemId);
}

bool QuestController::IsCompleted(const std::string& questId) const {
    return std::find(_db.CompletedQuests.begin(), _db.CompletedQuests.end(), questId) !=
           _db.CompletedQuests.end();
}

}  // namespace crowd
