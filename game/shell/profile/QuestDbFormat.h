#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/shell/profile/QuestControllerDb.h"

namespace crowd {

// The text of "QuestDb.json": one compact JSON object with the keys "CompletedQuests" (an array of
// quest ids), "ItemCountSum" and "ItemCountMax" (objects from item id to a count from 0 to the
// largest 32-bit signed integer).
class QuestDbFormat {
public:
    struct ReadResult {
        QuestControllerDb db;
        // One entry per key or entry of the wrong type or out of range; it is read as missing.
        std::vector<std::string> faults;
    };

    QuestDbFormat() = delete;

    static std::string Write(const QuestControllerDb& db);

    // Keys may come in any order; unknown keys are ignored and missing ones read as empty. Raises
    // std::runtime_error (nlohmann::json's parse error among them) when the text is not a JSON object.
    static ReadResult Read(std::string_view text);
};

}  // namespace crowd
