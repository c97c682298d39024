#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace input {

// Raw touch input: the touches on the screen now, in screen pixels, the first one first. A touch
// device (none exists on a headless machine) or a test sets them.
class TouchScreen {
public:
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    glm::vec2 TouchPosition(int index) const { return _touches.at(static_cast<std::size_t>(index)); }

    void Touches(std::vector<glm::vec2> touches) { _touches = std::move(touches); }

private:
    std::vector<glm::vec2> _touches;
};

}  // namespace input
