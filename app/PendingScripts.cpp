#include "app/PendingScripts.h"

#include "platform/engine/Component.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"

namespace crowd {
namespace {

// A scene script whose own work is not built yet; it only holds its place on its object.
class PendingScript final : public engine::Component {};

}  // namespace

void RegisterPendingScripts(engine::ComponentTypes& types) {
    types.Register<PendingScript>("CameraView", [](PendingScript&, const engine::FieldReader& fields) {
        fields.ReadComponents<engine::Component>("_viewComponents");
    });
    types.Register<PendingScript>("CameraOffsetViewComponent",
                                  [](PendingScript&, const engine::FieldReader& fields) {
                                      fields.ReadFloat("_distance");
                                      fields.ReadFloat("_height");
                                  });
}

}  // namespace crowd
