// The settings asset: any bytes either load or raise SettingsError naming the file.
#include "fuzz/FuzzSupport.h"
#include "game/shell/settings/SettingsError.h"
#include "game/shell/settings/SettingsLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFolder::Write("settings.json", fuzz::Text(data, size));
    try {
        crowd::LoadSettings(file);
    } catch (const crowd::SettingsError& error) {
        if (error.file() != file.string())
            fuzz::Broken("a settings error names the settings file");
    }
    return 0;
}
