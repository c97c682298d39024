#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "game/shell/profile/DataFile.h"
#include "game/shell/profile/QuestControllerDb.h"
#include "game/shell/profile/QuestData.h"
#include "game/shell/profile/QuestProgress.h"
#include "game/shell/services/IFileService.h"

namespace engine {
class Resources;
}

namespace signals {
class SignalBus;
}

namespace crowd {

struct QuestItemSignal;

// The quest store. It counts every reported quest item (its sum and its latest count), keeps the
// counts and the completed quests in "<persistent data directory>/QuestDb.json" (written after every
// change; guarded as every file of the player's is, DataFile.h), and completes each quest of the
// resource "QuestData" whose count is reached, firing QuestCompletedSignal. A missing resource
// means no quests, with an error line. It listens to QuestItemSignal while it lives.
class QuestController {
public:
    QuestController(signals::SignalBus& signalBus, std::shared_ptr<IFileService> fileService,
                    engine::Resources& resources);
    QuestController(const QuestController&) = delete;
    QuestController& operator=(const QuestController&) = delete;
    ~QuestController();

    void OnQuestItemReceived(const QuestItemSignal& signal);

    // The progress of a quest of the resource; for an unknown quest id, an empty progress with an
    // error line.
    QuestProgress GetQuestProgress(const std::string& questId) const;

private:
    void SaveItem(const QuestItemSignal& signal);
    void SaveDb();
    int GetCombinedItemCount(const std::string& itemId) const;
    int GetMaxItemCount(const std::string& itemId) const;
    bool IsCompleted(const std::string& questId) const;

    std::filesystem::path _dbPath;
    signals::SignalBus& _signalBus;
    DataFile _file;
    QuestControllerDb _db;
    QuestData _questData;
};

}  // namespace crowd
