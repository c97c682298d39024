#pragma once

#include <map>
#include <string>
#include <vector>

namespace crowd {

// The quest store's state, kept in "QuestDb.json" (QuestDbFormat.h).
struct QuestControllerDb {
    std::vector<std::string> CompletedQuests;  // in completion order
    std::map<std::string, int> ItemCountSum;   // item id: the sum of every count reported
    std::map<std::string, int> ItemCountMax;   // item id: the count of the latest report (not the largest)
};

}  // namespace crowd
