// The "QuestData" resource: any bytes either read or raise DataError naming the resource.
#include "fuzz/EngineAssetFuzzer.h"
#include "game/shell/profile/QuestData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("resources/QuestData.json", data, size,
                    [](engine::Resources& resources) { crowd::QuestData::Load(resources); });
    return 0;
}
