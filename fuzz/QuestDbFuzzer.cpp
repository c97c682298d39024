// "QuestDb.json": the quest store opens on any bytes without an escaping error (a damaged file is
// set aside), and a store that reads is written and read back unchanged, without a fault.
#include "fuzz/FuzzSupport.h"
#include "game/shell/profile/QuestController.h"
#include "game/shell/profile/QuestDbFormat.h"
#include "game/shell/services/FileService.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Resources.h"
#include "platform/signals/SignalBus.h"

namespace {

bool Same(const crowd::QuestControllerDb& a, const crowd::QuestControllerDb& b) {
    return a.CompletedQuests == b.CompletedQuests && a.ItemCountSum == b.ItemCountSum &&
           a.ItemCountMax == b.ItemCountMax;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietConsole quiet;
    static const engine::ComponentTypes noTypes;
    const std::string_view text = fuzz::Text(data, size);
    const std::filesystem::path folder = fuzz::ScratchFolder::path() / "quests";
    std::filesystem::remove_all(folder);  // and the damaged files set aside by the last input
    fuzz::ScratchFolder::Write(folder / "QuestDb.json", text);
    engine::Application::persistentDataPath(folder);

    signals::SignalBus bus;
    bus.Declare<crowd::QuestItemSignal>();
    bus.Declare<crowd::QuestCompletedSignal>();
    engine::Resources resources(CROWD_ASSETS_DIR, noTypes);
    const crowd::QuestController quests(bus, std::make_shared<crowd::FileService>(), resources);

    crowd::QuestDbFormat::ReadResult read;
    try {
        read = crowd::QuestDbFormat::Read(text);
    } catch (const std::exception&) {
        return 0;  // no JSON object: the store above set the file aside
    }
    const crowd::QuestDbFormat::ReadResult again =
        crowd::QuestDbFormat::Read(crowd::QuestDbFormat::Write(read.db));
    if (!again.faults.empty() || !Same(read.db, again.db))
        fuzz::Broken("a read quest store is written and read back unchanged");
    return 0;
}
