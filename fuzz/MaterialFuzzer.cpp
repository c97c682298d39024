// Materials: a loaded one always has a shader.
#include "fuzz/EngineAssetFuzzer.h"
#include "platform/engine/Material.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("materials/Fuzz.json", data, size, [](engine::Resources& resources) {
        // A null result ends the input without complaint; otherwise the name is read through the
        // shader reference, so that the reference is followed.
        if (const engine::Material* material = resources.LoadMaterial("Fuzz"))
            static_cast<void>(material->shader().name());
    });
    return 0;
}
