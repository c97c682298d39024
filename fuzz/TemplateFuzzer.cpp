// Object templates, checked whole when they load, then copied as the character pool copies them.
#include "fuzz/EngineAssetFuzzer.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("templates/Fuzz.json", data, size, [](engine::Resources& resources) {
        if (const engine::ObjectTemplate* loaded = resources.LoadTemplate("Fuzz"))
            loaded->Build();
    });
    return 0;
}
