// The preference store's file: any bytes open without an escaping error, and what the store keeps
// of them is saved so that it reopens without a fault.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/storage/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path folder = fuzz::ScratchFolder::path() / "preferences";
    std::filesystem::remove_all(folder);
    const std::filesystem::path file =
        fuzz::ScratchFolder::Write(folder / "Preferences.json", fuzz::Text(data, size));
    {
        storage::PreferenceStore store(file, "fuzz key", [](std::string_view) {});
        store.Save();
    }
    std::string fault;
    storage::PreferenceStore reopened(file, "fuzz key",
                                      [&fault](std::string_view message) { fault = message; });
    if (!fault.empty())
        fuzz::Broken("a saved store reopens without a fault: " + fault);
    return 0;
}
