/*
 * Sorts the active renderers into three lists of screen shapes, then paints the lists one after
 * another. The sorting comes first because the layers must lie over each other in a fixed order,
 * whatever order the renderers come in. One TopDownView, made from the main camera for each frame,
 * maps shapes, lines and names alike, so they line up. Shapes and names that miss the target are
 * dropped on the way.
 */
#include "platform/render/SceneRenderer.h"

#include "platform/engine/Camera.h"
#include "platform/engine/DebugDraw.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/render/TopDownView.h"

namespace render {
namespace {

// A rectangle that merely touches an edge does not count as overlapping.
bool Overlaps(const ScreenRect& rect, float width, float height) {
    return rect.x < width && rect.y < height && rect.x + rect.width > 0.0f && rect.y + rect.height > 0.0f;
}

}  // namespace

void SceneRenderer::Draw(DrawTarget& target, std::span<const NameTag> names) {
    target.Clear(kBackground);
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr)
        return;
    const auto width = static_cast<float>(target.width());
    const auto height = static_cast<float>(target.height());
    const TopDownView view(*camera, width, height, target.unitAspect());
    Collect(view, width, height);
    for (const Area& area : _ground)
        target.FillArea(area.rect, area.color, area.kind);
    for (const Figure& figure : _figures)
        target.DrawFigure(figure.centre, figure.radius, figure.color);
    for (const Area& area : _buildings)
        target.FillArea(area.rect, area.color, area.kind);
    // Lines are passed on without an overlap test, so the target also gets those outside its
    // bounds.
    for (const engine::DebugDraw::Line& line : engine::DebugDraw::lines())
        target.DrawLine(view.ToScreen(line.start), view.ToScreen(line.end), line.color);
    // Works out the circle as Collect does for a figure, so a name goes when its figure leaves the
    // target.
    for (const NameTag& tag : names) {
        const engine::Vector2 centre = view.ToScreen(tag.position);
        const float radius = kFigureRadius * tag.scale * view.scale();
        if (Overlaps({centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f}, width, height))
            target.DrawName(centre, radius, tag.name, tag.isPlayer);
    }
}

void SceneRenderer::Collect(const TopDownView& view, float width, float height) {
    _ground.clear();
    _buildings.clear();
    _figures.clear();
    engine::Renderer::active().ForEach([&](engine::Renderer& renderer) {
        const engine::Material* material = renderer.sharedMaterial();
        // A renderer without a material has no colour to draw with and is left out.
        if (material == nullptr)
            return;
        const engine::SceneObject& object = renderer.sceneObject();
        const engine::Transform& transform = object.transform();
        const engine::Color color = material->color();
        // Tested first, so an object with both components counts as ground and not as a building.
        if (const auto* area = object.GetComponent<engine::NavigationArea>()) {
            const float scale = transform.scale();
            const ScreenRect rect =
                view.ToScreen(transform.position(), area->size().x * scale, area->size().z * scale);
            if (Overlaps(rect, width, height))
                _ground.push_back({rect, color, AreaKind::Ground});
        } else if (const auto* building = object.GetComponent<engine::NavigationObstacle>()) {
            const float scale = transform.scale();
            const ScreenRect rect =
                view.ToScreen(transform.position(), building->size().x * scale, building->size().z * scale);
            const AreaKind kind =
                material->shader().isTransparent() ? AreaKind::SeeThroughBuilding : AreaKind::Building;
            if (Overlaps(rect, width, height))
                _buildings.push_back({rect, color, kind});
        } else {
            const engine::Vector2 centre = view.ToScreen(transform.position());
            // At a world scale of 2 and a view scale of 20 this is 0.5 * 2 * 20 = 20.
            const float radius = kFigureRadius * transform.scale() * view.scale();
            if (Overlaps({centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f}, width, height))
                _figures.push_back({centre, radius, color});
        }
    });
}

}  // namespace render
