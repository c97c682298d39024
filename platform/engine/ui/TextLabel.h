#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

// A styled text label of the user interface: one UTF-8 text drawn in one colour inside the
// object's rectangle. Shown while active and enabled.
class TextLabel : public Component {
public:
    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }

private:
    std::string _text;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
