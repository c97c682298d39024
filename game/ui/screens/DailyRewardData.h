#pragma once

#include <string>
#include <vector>

#include "platform/engine/UserInterface.h"

namespace engine {
class Resources;
}

namespace crowd {

// One day of the daily reward cycle.
struct DailyRewardItem {
    engine::Sprite Icon;
    std::string Id;  // the reward's identifier
    int Count = 0;   // the reward's amount
};

// The daily reward cycle, the data resource "DailyRewardData":
// {"DailyRewards": [{"Icon", "Id", "Count"}]}, one entry per day in the order of the days.
struct DailyRewardData {
    // The largest amount of a day: twice it still fits an int, for a doubled claim.
    static constexpr int kMaxCount = 1'000'000'000;

    std::vector<DailyRewardItem> DailyRewards;

    const std::vector<DailyRewardItem>& GetRewardItems() const { return DailyRewards; }

    // The data resource "DailyRewardData" of `resources`. Raises engine::DataError naming the file,
    // the entry and the field when the resource is missing or malformed (unknown fields included),
    // when it holds no day, or when an amount is outside 0 to kMaxCount.
    static DailyRewardData Load(engine::Resources& resources);
};

}  // namespace crowd
