// The "DailyRewardData" resource: any bytes either read as at least one day with amounts in range,
// or raise DataError naming the resource.
#include "fuzz/EngineAssetFuzzer.h"
#include "game/ui/screens/DailyRewardData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("resources/DailyRewardData.json", data, size, [](engine::Resources& resources) {
        const crowd::DailyRewardData cycle = crowd::DailyRewardData::Load(resources);
        if (cycle.DailyRewards.empty())
            fuzz::Broken("a read cycle holds a day");
        for (const crowd::DailyRewardItem& day : cycle.DailyRewards)
            if (day.Count < 0 || day.Count > crowd::DailyRewardData::kMaxCount)
                fuzz::Broken("a day's amount is within range");
    });
    return 0;
}
