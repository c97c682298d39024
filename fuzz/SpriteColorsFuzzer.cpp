// The "Sprites" resource: any bytes either read as a table of colours within range, or raise
// DataError naming the resource.
#include "fuzz/EngineAssetFuzzer.h"
#include "platform/render/SpriteColors.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoadAsset("resources/Sprites.json", data, size, [](engine::Resources& resources) {
        const render::SpriteColors colors = render::SpriteColors::Load(resources);
        const engine::Color color = colors.Of({"ProgressFill"});
        if (!(color.r >= 0.0f && color.r <= 1.0f && color.a >= 0.0f && color.a <= 1.0f))
            fuzz::Broken("a listed colour is within range");
    });
    return 0;
}
