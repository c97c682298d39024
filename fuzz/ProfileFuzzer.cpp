// "PlayerState.json": any bytes load without an escaping error (a damaged file is set aside), and
// a profile that loads is written and read back unchanged, without a fault.
#include "fuzz/FuzzSupport.h"
#include "game/shell/profile/MutablePlayerData.h"
#include "game/shell/profile/PlayerStateFormat.h"
#include "game/shell/profile/SaveLoadController.h"
#include "game/shell/services/FileService.h"
#include "platform/engine/Application.h"

namespace {

bool Same(const crowd::ReadonlyPlayerData& a, const crowd::ReadonlyPlayerData& b) {
    if (a.Name() != b.Name() || a.MaxScore() != b.MaxScore() || a.HasRated() != b.HasRated() ||
        a.CurrentSkin() != b.CurrentSkin() || a.Coins() != b.Coins() || a.Level() != b.Level() ||
        a.CurrentXp() != b.CurrentXp() || a.PlayerSkinsCount() != b.PlayerSkinsCount())
        return false;
    for (int i = 0; i < a.PlayerSkinsCount(); ++i) {
        if (a.GetPlayerSkins(i) != b.GetPlayerSkins(i))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietConsole quiet;
    const std::filesystem::path folder = fuzz::ScratchFolder::path() / "profile";
    std::filesystem::remove_all(folder);  // and the damaged files set aside by the last input
    fuzz::ScratchFolder::Write(folder / "PlayerState.json", fuzz::Text(data, size));
    engine::Application::persistentDataPath(folder);

    crowd::SaveLoadController files(std::make_shared<crowd::FileService>());
    const std::unique_ptr<crowd::MutablePlayerData> loaded = files.LoadPlayerState();
    if (loaded) {
        const crowd::PlayerStateFormat::ReadResult again =
            crowd::PlayerStateFormat::Read(crowd::PlayerStateFormat::Write(*loaded));
        if (!again.faults.empty() || !again.state || !Same(*loaded, *again.state))
            fuzz::Broken("a loaded profile is written and read back unchanged");
    }
    return 0;
}
