/*
 * Turns the JSON data resource into a checked list of days. Load finds the record and hands each
 * entry to ReadItem; a failed check surfaces as engine::DataError, so a caller that gets a cycle
 * back has at least one day in it.
 */
#include "game/ui/screens/DailyRewardData.h"

#include "platform/engine/DataError.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFileReader.h"

namespace crowd {
namespace {

constexpr const char* kResourceName = "DailyRewardData";

DailyRewardItem ReadItem(const engine::FieldReader& fields) {
    DailyRewardItem item{engine::Sprite{fields.ReadString("Icon")}, fields.ReadString("Id"),
                         fields.ReadInt("Count")};
    // Both ends are allowed: 0 and 1000000000 pass, -1 and 1000000001 fail.
    if (item.Count < 0 || item.Count > DailyRewardData::kMaxCount)
        fields.Fail("Count", "must be from 0 to " + std::to_string(DailyRewardData::kMaxCount));
    return item;
}

}  // namespace

DailyRewardData DailyRewardData::Load(engine::Resources& resources) {
    // Worked out before the null check, because the error for a missing resource also has to name
    // the file.
    const std::string file = resources.PathOf("resources", kResourceName, ".json").string();
    const nlohmann::json* data = resources.LoadData(kResourceName);
    if (data == nullptr)
        throw engine::DataError(file, "", "", "is missing");
    DailyRewardData cycle;
    engine::SceneFileReader(file, resources).ReadRecord(*data, [&cycle](const engine::FieldReader& fields) {
        for (const engine::FieldReader& reward : fields.ReadRecords("DailyRewards"))
            cycle.DailyRewards.push_back(ReadItem(reward));
        if (cycle.DailyRewards.empty())
            fields.Fail("DailyRewards", "must hold at least one day");
    });
    return cycle;
}

}  // namespace crowd
