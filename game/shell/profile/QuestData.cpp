#include "game/shell/profile/QuestData.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/DataError.h"

namespace crowd {
namespace {

// Reads the fields of one entry of a list, naming the entry and the field in every fault.
class EntryReader {
public:
    EntryReader(const nlohmann::json& entry, const std::string& file, std::string object)
        : _entry(entry), _file(file), _object(std::move(object)) {
        if (!_entry.is_object())
            Fail("", "is not an object");
    }

    std::string Text(const char* field) const {
        const nlohmann::json& value = Field(field);
        if (!value.is_string())
            Fail(field, "is not a string");
        return value.get<std::string>();
    }

    int Count(const char* field) const {
        const nlohmann::json& value = Field(field);
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            value.get<std::int64_t>() > std::numeric_limits<int>::max())
            Fail(field, "is not a count from 0 to 2147483647");
        return value.get<int>();
    }

    QuestType Type(const char* field) const {
        const std::string name = Text(field);
        if (name == "Reach")
            return QuestType::Reach;
        if (name == "Combine")
            return QuestType::Combine;
        Fail(field, "is neither \"Reach\" nor \"Combine\"");
    }

private:
    const nlohmann::json& Field(const char* field) const {
        const auto value = _entry.find(field);
        if (value == _entry.end())
            Fail(field, "is missing");
        return *value;
    }

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw engine::DataError(_file, _object, field, problem);
    }

    const nlohmann::json& _entry;
    const std::string& _file;
    std::string _object;
};

const nlohmann::json& List(const nlohmann::json& data, const char* key, const std::string& file) {
    const auto list = data.find(key);
    if (list == data.end() || !list->is_array())
        throw engine::DataError(file, "", key, "is not a list");
    return *list;
}

}  // namespace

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

QuestData QuestData::Read(const nlohmann::json& data, const std::string& file) {
    if (!data.is_object())
        throw engine::DataError(file, "", "", "is not an object");
    QuestData quests;
    const nlohmann::json& items = List(data, "Items", file);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const EntryReader item(items[i], file, "Items[" + std::to_string(i) + "]");
        quests.Items.push_back({item.Text("Id"), item.Text("FormattedDescription")});
    }
    const nlohmann::json& list = List(data, "Quests", file);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const EntryReader quest(list[i], file, "Quests[" + std::to_string(i) + "]");
        quests.Quests.push_back(
            {quest.Text("QuestId"), quest.Type("Type"), quest.Text("ItemId"), quest.Count("RequiredCount")});
    }
    return quests;
}

}  // namespace crowd
