/*
 * Registers the view parts under the names scene data uses, each with a function that reads its
 * editor fields into the new component. The two reference providers share one template, which
 * differs only in the component type it hands on.
 */
#include "platform/binding/BindingComponents.h"

#include "platform/binding/ActiveSetter.h"
#include "platform/binding/CommandBinding.h"
#include "platform/binding/ComponentReferenceProvider.h"
#include "platform/binding/FillWidthSetter.h"
#include "platform/binding/ImageSpriteSetter.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextInputField.h"

namespace binding {
namespace {

// Registers the provider for one component type. A further type needs only another call with its
// own name, provided ComponentReferenceProvider can be instantiated for it.
template <class TSource>
void RegisterReferenceProvider(engine::ComponentTypes& types, const char* name) {
    using Provider = ComponentReferenceProvider<TSource>;
    types.Register<Provider>(
        name, [](Provider& provider, const engine::FieldReader& fields) { provider.ReadFields(fields); });
}

}  // namespace

void RegisterBindingComponents(engine::ComponentTypes& types) {
    types.Register<CommandBinding>(
        "CommandBinding",
        [](CommandBinding& binding, const engine::FieldReader& fields) { binding.ReadFields(fields); });
    types.Register<ActiveSetter>("ActiveSetter", [](ActiveSetter& setter, const engine::FieldReader& fields) {
        setter.ReadFields(fields);
    });
    // This setter is read through ReadSettings, not ReadFields as the others are; keep the
    // difference when copying a registration, since the header lists a further setting,
    // "fullWidth", for it.
    types.Register<FillWidthSetter>(
        "FillWidthSetter",
        [](FillWidthSetter& setter, const engine::FieldReader& fields) { setter.ReadSettings(fields); });
    types.Register<ImageSpriteSetter>(
        "ImageSpriteSetter",
        [](ImageSpriteSetter& setter, const engine::FieldReader& fields) { setter.ReadFields(fields); });
    RegisterReferenceProvider<engine::CanvasGroup>(types, "CanvasGroupProvider");
    RegisterReferenceProvider<engine::TextInputField>(types, "TextInputFieldProvider");
}

}  // namespace binding
