/*
 * Registers the character contact trigger under its scene name, with a reader that fills in its
 * collider.
 */
#include "game/gameplay/views/CrowdScripts.h"

#include "game/gameplay/views/CharTriggerViewComponent.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/physics/Collider.h"

namespace crowd {

void RegisterCrowdScripts(engine::ComponentTypes& types) {
    types.Register<CharTriggerViewComponent>(
        "CharTriggerViewComponent", [](CharTriggerViewComponent& trigger, const engine::FieldReader& fields) {
            auto* collider = fields.ReadComponent<engine::Collider>("_collider");
            // The trigger passes its collider to the entity at binding without a check, so a
            // missing reference is reported here, against the field.
            if (collider == nullptr)
                fields.Fail("_collider", "a reference is required");
            trigger.collider(collider);
        });
}

}  // namespace crowd
