/*
 * Converts the quest store to one JSON object, holding the completed ids and two count tables, and
 * back. Reading starts from an empty store; a missing part stays empty, and a wrong one is left
 * out with a fault. Text that does not parse, or is not an object, raises instead.
 */
#include "game/shell/profile/QuestDbFormat.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "game/shell/profile/JsonCount.h"

namespace crowd {
namespace {

using Json = nlohmann::json;

// The entries of a count table; a wrong entry is left out with a fault, a wrong table is missing.
void ReadCounts(const Json& json, const char* key, std::map<std::string, int>& counts,
                std::vector<std::string>& faults) {
    const auto table = json.find(key);
    if (table == json.end())
        return;
    if (!table->is_object()) {
        faults.push_back(std::string("\"") + key + "\" is not an object of counts");
        return;
    }
    // Entries are judged one by one: {"a": 3, "b": "x"} keeps 3 for a and records a fault for b.
    for (const auto& [item, value] : table->items()) {
        const std::optional<int> count = ReadCount(value);
        if (count)
            counts[item] = *count;
        else
            faults.push_back(std::string("\"") + key + "\".\"" + item + "\" is not a count");
    }
}

}  // namespace

std::string QuestDbFormat::Write(const QuestControllerDb& db) {
    nlohmann::ordered_json json;
    json["CompletedQuests"] = db.CompletedQuests;
    // Set explicitly so that an empty table is written as {}; the loop alone would leave the key
    // out.
    json["ItemCountSum"] = nlohmann::ordered_json::object();
    for (const auto& [item, count] : db.ItemCountSum)
        json["ItemCountSum"][item] = count;
    json["ItemCountMax"] = nlohmann::ordered_json::object();
    for (const auto& [item, count] : db.ItemCountMax)
        json["ItemCountMax"][item] = count;
    // Bad UTF-8 in an id is replaced by U+FFFD, where the default handler would raise. Such an id
    // reads back as a different text.
    return json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

QuestDbFormat::ReadResult QuestDbFormat::Read(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.is_object())
        throw std::runtime_error("the text is not a JSON object");

    ReadResult result;
    if (const auto completed = json.find("CompletedQuests"); completed != json.end()) {
        // Unlike the count tables, this list is taken whole or not at all: ["a", 3] leaves no
        // quest completed. An empty array is valid.
        const bool valid =
            completed->is_array() &&
            std::all_of(completed->begin(), completed->end(), [](const Json& id) { return id.is_string(); });
        if (valid)
            result.db.CompletedQuests = completed->get<std::vector<std::string>>();
        else
            result.faults.emplace_back("\"CompletedQuests\" is not a list of quest ids");
    }
    ReadCounts(json, "ItemCountSum", result.db.ItemCountSum, result.faults);
    ReadCounts(json, "ItemCountMax", result.db.ItemCountMax, result.faults);
    return result;
}

}  // namespace crowd
