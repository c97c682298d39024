#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// A built-in shader program, looked up by name: "Diffuse" (opaque), "Transparent/Diffuse" and
// "Unlit/Color".
class Shader {
public:
    // nullptr when no built-in shader has that name.
    static const Shader* Find(std::string_view name);

    const std::string& name() const { return _name; }
    bool isTransparent() const { return _transparent; }

    Shader(std::string name, bool transparent) : _name(std::move(name)), _transparent(transparent) {}

private:
    std::string _name;
    bool _transparent;
};

// A shader with colour properties. The main colour is the property "_Color". Copies are
// independent instances.
class Material {
public:
    static constexpr std::string_view kColor = "_Color";

    Material(std::string name, const Shader& shader);

    const std::string& name() const { return _name; }
    const Shader& shader() const { return *_shader; }
    void shader(const Shader& value) { _shader = &value; }

    // A property never set reads as clear black (0, 0, 0, 0).
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    bool HasColor(std::string_view property) const;
    Color color() const { return GetColor(kColor); }
    void color(const Color& value) { SetColor(kColor, value); }

private:
    friend class Renderer;

    std::string _name;
    const Shader* _shader;
    std::vector<std::pair<std::string, Color>> _colors;
};

}  // namespace engine
