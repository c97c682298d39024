#pragma once

#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/ShownPartChanges.h"

namespace engine {

// A styled text label of the user interface: one UTF-8 text drawn in one colour inside the
// object's rectangle. Shown while active and enabled.
class TextLabel : public Component {
public:
    const std::string& text() const { return _text; }
    void text(std::string value) { _text = std::move(value); }
    const Color& color() const { return _color; }
    void color(const Color& value) { _color = value; }

protected:
    void OnEnable() override { ShownPartChanges::Note(); }
    void OnDisable() override { ShownPartChanges::Note(); }

private:
    std::string _text;
    Color _color{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
