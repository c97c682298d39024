#pragma once

#include <memory>

#include "fuzz/FuzzSupport.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"

namespace fuzz {

// The component types the game registers, so that the game's own scenes and templates load as far
// as they do in the game.
const engine::ComponentTypes& GameComponentTypes();

// Loads the fuzzer's bytes as the asset `relative` ("templates/Fuzz.json") of a copy of the game's
// assets, with a fresh cache, through `load`. A load either succeeds or raises DataError, which
// must name that file or another asset it refers to.
template <class Load>
void LoadAsset(const std::filesystem::path& relative, const std::uint8_t* data, std::size_t size, Load load) {
    const std::filesystem::path file = ScratchFolder::Write(ScratchAssets() / relative, Text(data, size));
    engine::Resources resources(ScratchAssets(), GameComponentTypes());
    try {
        load(resources);
    } catch (const engine::DataError& error) {
        if (!error.file().starts_with(ScratchAssets().string()))
            Broken("a data error names an asset file");
    }
}

}  // namespace fuzz
