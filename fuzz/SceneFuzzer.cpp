// Scene files, read as the scene manager reads them, with the game's component types.
#include "fuzz/EngineAssetFuzzer.h"
#include "platform/engine/SceneFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("scenes/Fuzz.json", data, size, [](engine::Resources& resources) {
        const std::filesystem::path file = resources.PathOf("scenes", "Fuzz", ".json");
        engine::SceneFileReader(file.string(), resources).ReadScene(engine::SceneFileReader::Parse(file));
    });
    return 0;
}
