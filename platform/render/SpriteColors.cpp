/*
 * Loads a table of sprite colours, then answers look-ups from it without changing it. A named
 * sprite that is not listed gets a colour worked out from its name's hash, so a missing or partial
 * table still gives every sprite a colour.
 */
#include "platform/render/SpriteColors.h"

#include "platform/engine/FieldReader.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFileReader.h"

namespace render {
namespace {

constexpr const char* kResourceName = "Sprites";
constexpr engine::Color kBlankImageColor{1.0f, 1.0f, 1.0f, 1.0f};

// NaN fails both comparisons, so it is refused as well.
bool IsShare(float value) {
    return value >= 0.0f && value <= 1.0f;
}

engine::Color ColorOfName(const std::string& name) {
    const std::size_t hash = std::hash<std::string>{}(name);
    // Spreads one byte of the hash over 0.35 to 0.85, so no channel comes near black or full: byte
    // 0 gives 0.35, byte 255 gives 0.85.
    auto channel = [hash](int shift) {
        return 0.35f + 0.5f * static_cast<float>((hash >> shift) & 0xFF) / 255.0f;
    };
    return {channel(0), channel(8), channel(16), 0.9f};
}

}  // namespace

SpriteColors SpriteColors::Load(engine::Resources& resources) {
    SpriteColors table;
    const nlohmann::json* data = resources.LoadData(kResourceName);
    if (data == nullptr)
        return table;
    const std::string file = resources.PathOf("resources", kResourceName, ".json").string();
    engine::SceneFileReader(file, resources).ReadRecord(*data, [&table](const engine::FieldReader& fields) {
        for (const engine::FieldReader& sprite : fields.ReadRecords("Sprites")) {
            const engine::Color color = sprite.ReadColor("Color");
            if (!IsShare(color.r) || !IsShare(color.g) || !IsShare(color.b) || !IsShare(color.a))
                sprite.Fail("Color", "each channel must be from 0 to 1");
            // emplace keeps the first entry and returns false for a repeated name.
            if (!table._colors.emplace(sprite.ReadString("Name"), color).second)
                sprite.Fail("Name", "names a sprite already listed");
        }
    });
    return table;
}

engine::Color SpriteColors::Of(const engine::Sprite& sprite) const {
    if (sprite.name.empty())
        return kBlankImageColor;
    const auto listed = _colors.find(sprite.name);
    return listed != _colors.end() ? listed->second : ColorOfName(sprite.name);
}

}  // namespace render
