/*
 * Tells the engine how to build the camera's scripts from scene fields. The reader for the camera
 * view checks its component list at load time, so that a faulty list is reported against its field
 * and not met later, when the view is bound or the camera should follow.
 */
#include "game/gameplay/views/CameraScripts.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/gameplay/views/CameraOffsetViewComponent.h"
#include "game/gameplay/views/CameraView.h"
#include "game/gameplay/views/PartViewComponents.h"
#include "game/gameplay/views/PlayerCamera.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"

namespace crowd {
namespace {

// Tests the dynamic type, so a class derived from `T` counts too; a null entry never matches.
template <class T>
bool Holds(const std::vector<AbstractViewComponent*>& components) {
    return std::any_of(components.begin(), components.end(), [](AbstractViewComponent* component) {
        return dynamic_cast<T*>(component) != nullptr;
    });
}

void ReadCameraView(CameraView& view, const engine::FieldReader& fields) {
    constexpr const char* field = "_viewComponents";
    auto components = fields.ReadComponents<AbstractViewComponent>(field);
    // `CameraView::InitView` calls every entry without a null check, so an empty entry has to be
    // caught here.
    if (std::find(components.begin(), components.end(), nullptr) != components.end())
        fields.Fail(field, "every entry must be a view component");
    // The follow systems read the camera's transform and offset from its entity.
    if (!Holds<TransformViewComponent>(components))
        fields.Fail(field, "the camera needs a TransformViewComponent");
    if (!Holds<CameraOffsetViewComponent>(components))
        fields.Fail(field, "the camera needs a CameraOffsetViewComponent");
    // The list is moved into the view, so this comes after the checks that read it.
    view.viewComponents(std::move(components));
}

}  // namespace

void RegisterCameraScripts(engine::ComponentTypes& types) {
    types.Register<CameraView>("CameraView", ReadCameraView);
    types.Register<CameraOffsetViewComponent>(
        "CameraOffsetViewComponent",
        [](CameraOffsetViewComponent& offset, const engine::FieldReader& fields) {
            offset.distance(fields.ReadFloat("_distance"));
            offset.height(fields.ReadFloat("_height"));
        });
    types.Register<PlayerCamera>("PlayerCamera");
}

}  // namespace crowd
