/*
 * Registers each built-in type with a reader that carries its editor fields over to the component.
 * The table refuses a name that is taken, so a second call on the same table throws.
 */
#include "platform/engine/BuiltInComponents.h"

#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/UserInterface.h"

namespace engine {

void RegisterBuiltInComponents(ComponentTypes& types) {
    types.Register<Renderer>("Renderer", [](Renderer& renderer, const FieldReader& fields) {
        // Without the field the renderer keeps the material it has.
        if (fields.Has("material"))
            renderer.sharedMaterial(fields.ReadMaterial("material"));
    });
    types.Register<Animator>("Animator", [](Animator& animator, const FieldReader& fields) {
        if (!fields.Has("parameters"))
            return;
        // The names come from the JSON object, the values through a reader of the same record.
        const FieldReader parameters = fields.ReadRecord("parameters");
        for (const auto& [name, value] : fields.ReadJson("parameters").items()) {
            animator.AddParameter(name, parameters.ReadFloat(name));
        }
    });
    types.Register<Camera>("Camera", [](Camera& camera, const FieldReader& fields) {
        const float degrees = fields.ReadFloat("fieldOfView", Camera::kDefaultFieldOfView);
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        // Checking here lets the report name the field, which the setter's own exception does not.
        if (!(degrees > 0.0f && degrees < 180.0f))
            fields.Fail("fieldOfView", "must lie between 0 and 180 degrees");
        camera.fieldOfView(degrees);
    });
    types.Register<RectTransform>("RectTransform", [](RectTransform& rect, const FieldReader& fields) {
        rect.size({fields.ReadFloat("width", 0.0f), fields.ReadFloat("height", 0.0f)});
        // Reads one pivot coordinate. Both ends, 0 and 1, are allowed, and a missing field gives
        // 0.5, the middle.
        auto share = [&fields](const char* field) {
            const float value = fields.ReadFloat(field, 0.5f);
            if (!(value >= 0.0f && value <= 1.0f))
                fields.Fail(field, "must be from 0 to 1");
            return value;
        };
        rect.pivot({share("pivotX"), share("pivotY")});
    });
    types.Register<Image>("Image", [](Image& image, const FieldReader& fields) {
        image.sprite({fields.ReadString("sprite", "")});
    });
}

}  // namespace engine
