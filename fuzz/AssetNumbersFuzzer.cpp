// The numbers inside the game's own scene, template and material files, changed. The bytes pick a
// file, then numbers in it and what each becomes (an edge of a range, or any double or integer),
// so that every input is a well-formed file whose fields lie anywhere: the whole-file targets
// rarely get that far. The changed file is read as the game reads it, and a scene that loads must
// make the map of each of its navigation areas, or have it refused, within memory.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "fuzz/EngineAssetFuzzer.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneFileReader.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/engine/navigation/PathFinder.h"
#include "platform/engine/navigation/WalkableMap.h"

namespace {

using nlohmann::json;

struct Asset {
    const char* source;  // below the assets folder
    const char* kind;    // its folder, where the changed copy goes as "Fuzz.json"
};
constexpr Asset kAssets[] = {
    {"scenes/City.json", "scenes"},
    {"templates/Character.json", "templates"},
    {"materials/Street.json", "materials"},
};

constexpr double kEdges[] = {0.0,    -0.0,   1.0,    -1.0,         0.5,          1e-30,        1e-45,
                             1e6,    1.8e10, 3.4e38, 3.5e38,       1e39,         -1e39,        1e300,
                             -1e300, 1e-300, 2e9,    2147483647.0, 2147483648.0, 4294967296.0, -2147483649.0};

// What the fuzzer's bytes say: one change is a kind, the number's place among the file's numbers
// and eight bytes of value.
struct Change {
    std::uint8_t kind;
    std::uint16_t place;
    std::uint64_t bits;
};
constexpr std::size_t kChangeSize = 1 + 2 + 8;

json ValueOf(const Change& change) {
    switch (change.kind % 3) {
        case 0:
            return kEdges[change.bits % std::size(kEdges)];
        case 1: {
            const double any = std::bit_cast<double>(change.bits);
            return std::isfinite(any) ? json(any) : json(static_cast<std::int64_t>(change.bits));
        }
        default:
            return static_cast<std::int64_t>(change.bits);
    }
}

void CollectNumbers(json& value, std::vector<json*>& numbers) {
    if (value.is_number())
        numbers.push_back(&value);
    else if (value.is_structured())
        for (json& element : value)
            CollectNumbers(element, numbers);
}

std::string ChangedText(const std::uint8_t* data, std::size_t size) {
    const Asset& asset = kAssets[data[0] % std::size(kAssets)];
    json document = engine::SceneFileReader::Parse(std::filesystem::path(CROWD_ASSETS_DIR) / asset.source);
    std::vector<json*> numbers;
    CollectNumbers(document, numbers);
    for (std::size_t at = 1; at + kChangeSize <= size && !numbers.empty(); at += kChangeSize) {
        Change change{data[at], 0, 0};
        std::memcpy(&change.place, data + at + 1, sizeof change.place);
        std::memcpy(&change.bits, data + at + 3, sizeof change.bits);
        *numbers[change.place % numbers.size()] = ValueOf(change);
    }
    return document.dump();
}

// The map that Navigation would make of the area, or a refusal of it.
void MakeMap(const engine::NavigationArea& area) {
    const engine::Vector3 centre = area.transform().position();
    engine::WalkableMapDesc desc;
    desc.min = engine::GroundPoint(centre - area.size() * 0.5f);
    desc.max = engine::GroundPoint(centre + area.size() * 0.5f);
    desc.cellSize = area.cellSize();
    desc.buildingClearance = area.clearance();
    try {
        const engine::WalkableMap map(desc);
        const engine::PathFinder finder(map);
    } catch (const std::invalid_argument&) {  // refused, as Navigation reports it
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const Asset& asset = kAssets[data[0] % std::size(kAssets)];
    const std::string text = ChangedText(data, size);
    const std::filesystem::path relative = std::filesystem::path(asset.kind) / "Fuzz.json";
    fuzz::LoadAsset(relative, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                    [&](engine::Resources& resources) {
                        if (asset.kind == std::string_view("templates")) {
                            if (const engine::ObjectTemplate* loaded = resources.LoadTemplate("Fuzz"))
                                loaded->Build();
                        } else if (asset.kind == std::string_view("materials")) {
                            resources.LoadMaterial("Fuzz");
                        } else {
                            const std::filesystem::path file = resources.PathOf("scenes", "Fuzz", ".json");
                            const engine::SceneFileContent content =
                                engine::SceneFileReader(file.string(), resources)
                                    .ReadScene(engine::SceneFileReader::Parse(file));
                            for (const auto& root : content.roots)
                                if (const auto* area = root->GetComponentInChildren<engine::NavigationArea>())
                                    MakeMap(*area);
                        }
                    });
    return 0;
}
