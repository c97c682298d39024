#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/DrawTarget.h"

namespace render {

class TopDownView;

// A leader's name, shown over its figure. `scale` is the figure's world scale.
struct NameTag {
    engine::Vector3 position{0.0f};
    float scale = 1.0f;
    std::string_view name;
    bool isPlayer = false;
};

// Draws what the scenes hold, as the main camera sees it from above (TopDownView). The engine
// stand-in has no meshes, so every active renderer is drawn as what its object is: the ground
// that a NavigationArea covers, the footprint of a NavigationObstacle (a building; see-through
// while its material's shader is transparent), or else a figure at its object's position, sized
// by its world scale and coloured by its material. The ground goes first, then the figures, then
// the buildings, the frame's debug lines (DebugDraw) and the names. Without a camera only the background is
// drawn. Once its lists have grown to the scene, a frame allocates nothing.
class SceneRenderer {
public:
    static constexpr engine::Color kBackground{0.18f, 0.24f, 0.18f, 1.0f};
    // The radius of a figure at scale 1, in world units.
    static constexpr float kFigureRadius = 0.5f;

    void Draw(DrawTarget& target, std::span<const NameTag> names);

private:
    struct Area {
        ScreenRect rect;
        engine::Color color;
        AreaKind kind;
    };
    struct Figure {
        engine::Vector2 centre;
        float radius;
        engine::Color color;
    };

    void Collect(const TopDownView& view, float width, float height);

    std::vector<Area> _ground;
    std::vector<Area> _buildings;
    std::vector<Figure> _figures;
};

}  // namespace render
