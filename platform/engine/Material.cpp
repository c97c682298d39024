/*
 * Looks up the built-in shaders by exact name and keeps a material's colours as a list of name and
 * value pairs, searched from the front. SetColor overwrites a matching entry before it would
 * append one, so a property name occurs at most once and the first match is the only one.
 */
#include "platform/engine/Material.h"

#include <algorithm>
#include <array>

namespace engine {

const Shader* Shader::Find(std::string_view name) {
    // Static storage keeps the returned address valid after the call; Material stores that pointer
    // without owning the shader.
    static const std::array<Shader, 3> builtIns{Shader("Diffuse", false), Shader("Transparent/Diffuse", true),
                                                Shader("Unlit/Color", false)};
    const auto found = std::find_if(builtIns.begin(), builtIns.end(),
                                    [name](const Shader& shader) { return shader.name() == name; });
    return found == builtIns.end() ? nullptr : &*found;
}

Material::Material(std::string name, const Shader& shader) : _name(std::move(name)), _shader(&shader) {}

Color Material::GetColor(std::string_view property) const {
    for (const auto& [name, value] : _colors) {
        if (name == property)
            return value;
    }
    return Color{0.0f, 0.0f, 0.0f, 0.0f};
}

void Material::SetColor(std::string_view property, const Color& value) {
    for (auto& [name, current] : _colors) {
        if (name == property) {
            current = value;
            return;
        }
    }
    _colors.emplace_back(std::string(property), value);
}

bool Material::HasColor(std::string_view property) const {
    return std::any_of(_colors.begin(), _colors.end(),
                       [property](const auto& entry) { return entry.first == property; });
}

}  // namespace engine
