#include "platform/binding/BindingComponents.h"

#include "platform/binding/CommandBinding.h"
#include "platform/engine/ComponentTypes.h"

namespace binding {

void RegisterBindingComponents(engine::ComponentTypes& types) {
    types.Register<CommandBinding>(
        "CommandBinding",
        [](CommandBinding& binding, const engine::FieldReader& fields) { binding.ReadFields(fields); });
}

}  // namespace binding
