#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/shell/profile/QuestType.h"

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

    // The definitions in the resource `data` (read from `file`). Raises engine::DataError naming the
    // file, the entry and the field when they are malformed.
    static QuestData Read(const nlohmann::json& data, const std::string& file);
};

}  // namespace crowd
