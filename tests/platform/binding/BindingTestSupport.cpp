/*
 * Fills the test screen and registers the component types under the names that test scenes use.
 * Each registration pairs a name with a function that passes the scene's fields to the component.
 */
#include "tests/platform/binding/BindingTestSupport.h"

#include "platform/binding/BindingComponents.h"
#include "platform/engine/ComponentTypes.h"

namespace binding::test_support {

// The collection must be set before the body runs, because Rows() dereferences it in the loop.
Screen::Screen() : rowsProperty(std::make_shared<BoundCollection<Row>>()) {
    dialogProperty.Value(std::make_shared<test_support::Dialog>());
    for (int i = 0; i < 3; ++i)
        Rows().Add(std::make_shared<Row>());
}

void RegisterTestParts(engine::ComponentTypes& types) {
    RegisterBindingComponents(types);
    types.Register<ScreenHolder>("ScreenHolder", [](ScreenHolder& holder, const engine::FieldReader& fields) {
        // A scene that leaves the field out gets true.
        holder.createContext(fields.ReadBool("createContext", true));
    });
    types.Register<TextSetter>("TextSetter", [](TextSetter& setter, const engine::FieldReader& fields) {
        setter.ReadFields(fields);
    });
    types.Register<ShowSetter>("ShowSetter", [](ShowSetter& setter, const engine::FieldReader& fields) {
        setter.ReadFields(fields);
    });
    types.Register<TypedTextProvider>(
        "TypedTextProvider",
        [](TypedTextProvider& provider, const engine::FieldReader& fields) { provider.ReadFields(fields); });
}

}  // namespace binding::test_support
