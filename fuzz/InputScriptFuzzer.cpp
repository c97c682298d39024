// Input scripts: any bytes either load or raise InputDataError; a loaded script names real keys.
#include "fuzz/FuzzSupport.h"
#include "platform/input/Elements.h"
#include "platform/input/ScriptedDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFolder::Write("Script.json", fuzz::Text(data, size));
    try {
        for (const input::ScriptEvent& event : input::LoadInputScript(file)) {
            if (event.kind == input::ScriptEvent::Kind::Press &&
                (event.key < 0 || event.key >= static_cast<int>(input::KeyNames().size())))
                fuzz::Broken("a scripted press names a key");
        }
    } catch (const input::InputDataError&) {
    }
    return 0;
}
