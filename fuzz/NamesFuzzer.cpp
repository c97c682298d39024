// The "names" resource: every name drawn is UTF-8 within the name form's length.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/shell/services/IRandomService.h"
#include "game/shell/services/NamesController.h"
#include "platform/engine/ComponentTypes.h"

namespace {

// Draws the names in turn.
class CountingRandom final : public crowd::IRandomService {
public:
    float Range(float from, float) override { return from; }
    // Successive calls step through the range and wrap: Range(0, 3) gives 0, 1, 2, 0. An empty
    // range returns its start, which also avoids a modulo by zero.
    int Range(int from, int toExclusive) override {
        return toExclusive > from ? from + _next++ % (toExclusive - from) : from;
    }
    engine::Vector3 InsideUnitSphere() override { return {}; }
    engine::Vector2 InsideUnitCircle() override { return {}; }

private:
    int _next = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::QuietConsole quiet;
    static const engine::ComponentTypes noTypes;
    const std::filesystem::path assets = fuzz::ScratchFolder::path() / "names";
    // The path is already absolute, and joining an absolute path yields that path itself, so Write
    // does not nest it in the scratch folder twice.
    fuzz::ScratchFolder::Write(assets / "resources/names.txt", fuzz::Text(data, size));
    engine::Resources resources(assets, noTypes);
    // A new counter for each input starts the draws at zero, so the same bytes repeat the same
    // draws.
    const crowd::NamesController names(std::make_shared<CountingRandom>(), resources);
    for (int i = 0; i < 16; ++i) {
        const std::string& name = names.GetRandomName();
        // A character of four UTF-8 bytes takes two of the 35 units.
        if (fuzz::Utf16Length(name) > 35)
            fuzz::Broken("a name fits the name form");
        try {
            static_cast<void>(nlohmann::json(name).dump());  // refuses text that is not UTF-8
        } catch (const nlohmann::json::type_error&) {
            fuzz::Broken("a name is UTF-8");
        }
    }
    return 0;
}
