#pragma once

#include <vector>

#include "platform/engine/Math.h"

namespace engine {

// Debug lines, each drawn for one frame: a line added during a frame is shown until the next
// frame begins. Main thread only.
class DebugDraw {
public:
    struct Line {
        Vector3 start;
        Vector3 end;
        Color color;
    };

    static void DrawLine(const Vector3& start, const Vector3& end,
                         const Color& color = Color{1.0f, 1.0f, 1.0f, 1.0f});
    static const std::vector<Line>& lines();
    // The engine loop clears the lines at the start of every frame.
    static void Clear();
};

}  // namespace engine
