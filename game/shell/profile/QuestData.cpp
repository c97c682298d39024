/*
 * Loads the quest definitions from a JSON resource into two lists, items and quests, and finds
 * entries in them by id. Loading does not match the quests against the items, so FindItem can
 * return null for a quest's own item id and callers have to test for it.
 */
#include "game/shell/profile/QuestData.h"

#include <algorithm>

#include "platform/engine/DataError.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFileReader.h"

namespace crowd {
namespace {

constexpr const char* kResourceName = "QuestData";

QuestType ReadQuestType(const engine::FieldReader& fields, std::string_view field) {
    const std::string name = fields.ReadString(field);
    if (name == "Reach")
        return QuestType::Reach;
    if (name == "Combine")
        return QuestType::Combine;
    // No return follows, so this call must raise. Names match exactly: "reach" ends here.
    fields.Fail(field, R"(expected "Reach" or "Combine", found ')" + name + "'");
}

}  // namespace

// The pointer leads into the list and holds until that list is changed or destroyed.
const Quest* QuestData::FindQuest(const std::string& questId) const {
    const auto found = std::find_if(Quests.begin(), Quests.end(),
                                    [&questId](const Quest& quest) { return quest.QuestId == questId; });
    return found == Quests.end() ? nullptr : &*found;
}

const ItemData* QuestData::FindItem(const std::string& itemId) const {
    const auto found = std::find_if(Items.begin(), Items.end(),
                                    [&itemId](const ItemData& item) { return item.Id == itemId; });
    return found == Items.end() ? nullptr : &*found;
}

std::optional<QuestData> QuestData::Load(engine::Resources& resources) {
    const nlohmann::json* data = resources.LoadData(kResourceName);
    // Keeps a missing resource distinct from one that exists with empty lists.
    if (!data)
        return std::nullopt;
    QuestData quests;
    const std::string file = resources.PathOf("resources", kResourceName, ".json").string();
    engine::SceneFileReader(file, resources).ReadRecord(*data, [&quests](const engine::FieldReader& fields) {
        for (const engine::FieldReader& item : fields.ReadRecords("Items"))
            quests.Items.push_back({item.ReadString("Id"), item.ReadString("FormattedDescription")});
        for (const engine::FieldReader& quest : fields.ReadRecords("Quests")) {
            // The values fill the members by position. The quest id and item id are both strings,
            // so swapping them would still compile.
            quests.Quests.push_back({quest.ReadString("QuestId"), ReadQuestType(quest, "Type"),
                                     quest.ReadString("ItemId"), quest.ReadInt("RequiredCount")});
        }
    });
    return quests;
}

}  // namespace crowd
