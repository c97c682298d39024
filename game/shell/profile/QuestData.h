#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/shell/profile/QuestType.h"

namespace engine {
class Resources;
}

namespace crowd {

struct ItemData {
    std::string Id;  // the quest item id
    // Shown on the start screen with {0} replaced by the quest's required count.
    std::string FormattedDescription;
};

struct Quest {
    std::string QuestId;
    QuestType Type = QuestType::Reach;
    std::string ItemId;  // one of the item ids
    int RequiredCount = 0;
};

// The quest definitions, the data resource "QuestData":
// {"Items": [{"Id", "FormattedDescription"}], "Quests": [{"QuestId", "Type": "Reach" or "Combine",
// "ItemId", "RequiredCount"}]}.
struct QuestData {
    std::vector<ItemData> Items;
    std::vector<Quest> Quests;

    // The first entry with that id; nullptr when none has it.
    const Quest* FindQuest(const std::string& questId) const;
    const ItemData* FindItem(const std::string& itemId) const;

    // The data resource "QuestData" of `resources`; none when there is no such resource. Raises
    // engine::DataError naming the file, the entry and the field when it is malformed (unknown
    // fields included).
    static std::optional<QuestData> Load(engine::Resources& resources);
};

}  // namespace crowd
