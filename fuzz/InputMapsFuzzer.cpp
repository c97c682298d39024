// The input maps: any bytes either load or raise InputDataError.
#include "fuzz/FuzzSupport.h"
#include "platform/input/InputConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzz::ScratchFolder::Write("InputMaps.json", fuzz::Text(data, size));
    try {
        input::LoadInputConfig(file);
    } catch (const input::InputDataError&) {
    }
    return 0;
}
