/*
 * Enters the game's binding components into the engine's table of component types, each under the
 * string by which scene files name it. The forms of registration differ in how a component gets
 * its editor fields: through the base's ReadFields, through the class's own ReadSettings, or not
 * at all for the screen holders. No state is kept here; everything goes into the table passed in.
 */
#include "game/ui/bindings/ScreenBindings.h"

#include "game/ui/bindings/CircleFadeContextHolder.h"
#include "game/ui/bindings/CreatePlayerFormContextHolder.h"
#include "game/ui/bindings/DailyRewardContextHolder.h"
#include "game/ui/bindings/GameOverContextHolder.h"
#include "game/ui/bindings/GameUiContexttHolder.h"
#include "game/ui/bindings/InvertedActiveSetter.h"
#include "game/ui/bindings/KilledUiContextHolder.h"
#include "game/ui/bindings/LabelBoolColorSwitcher.h"
#include "game/ui/bindings/LabelTextColorSetter.h"
#include "game/ui/bindings/LabelTextSetter.h"
#include "game/ui/bindings/LoadingSceneContextHolder.h"
#include "game/ui/bindings/LocalizeBinding.h"
#include "game/ui/bindings/StartScreenContextHolder.h"
#include "game/ui/bindings/TextInputFieldTextProvider.h"
#include "game/ui/bindings/TweenOpenCloseBinding.h"
#include "game/ui/bindings/TweenPlayBackBinding.h"
#include "game/ui/bindings/TweenPlayBinding.h"
#include "platform/engine/ComponentTypes.h"

namespace crowd {
namespace {

// A binding whose editor fields are the base's alone.
template <class T>
void RegisterPlain(engine::ComponentTypes& types, const char* name) {
    types.Register<T>(name,
                      [](T& binding, const engine::FieldReader& fields) { binding.ReadFields(fields); });
}

// A binding with settings of its own.
template <class T>
void RegisterWithSettings(engine::ComponentTypes& types, const char* name) {
    // T's ReadSettings has to pass the fields on to ReadFields, as its users here do; otherwise
    // the base's own fields, such as the path, would go unread.
    types.Register<T>(name,
                      [](T& binding, const engine::FieldReader& fields) { binding.ReadSettings(fields); });
}

}  // namespace

void RegisterScreenBindings(engine::ComponentTypes& types) {
    RegisterPlain<LabelTextSetter>(types, "LabelTextSetter");
    RegisterPlain<LabelTextColorSetter>(types, "LabelTextColorSetter");
    // Registered as plain, this class would still compile, but its two colours and its label list
    // would never be read.
    RegisterWithSettings<LabelBoolColorSwitcher>(types, "LabelBoolColorSwitcher");
    RegisterPlain<LocalizeBinding>(types, "LocalizeBinding");
    RegisterPlain<TweenOpenCloseBinding>(types, "TweenOpenCloseBinding");
    RegisterPlain<TweenPlayBinding>(types, "TweenPlayBinding");
    RegisterPlain<TweenPlayBackBinding>(types, "TweenPlayBackBinding");
    RegisterWithSettings<InvertedActiveSetter>(types, "InvertedActiveSetter");
    RegisterWithSettings<TextInputFieldTextProvider>(types, "TextInputFieldTextProvider");
    // The holders are registered without a reader: they have no settings, and their view model
    // arrives later through Construct, when the container injects the scene.
    types.Register<CircleFadeContextHolder>("CircleFadeContextHolder");
    types.Register<CreatePlayerFormContextHolder>("CreatePlayerFormContextHolder");
    types.Register<DailyRewardContextHolder>("DailyRewardContextHolder");
    types.Register<GameOverContextHolder>("GameOverContextHolder");
    types.Register<GameUiContexttHolder>("GameUiContexttHolder");
    types.Register<KilledUiContextHolder>("KilledUiContextHolder");
    types.Register<LoadingSceneContextHolder>("LoadingSceneContextHolder");
    types.Register<StartScreenContextHolder>("StartScreenContextHolder");
}

}  // namespace crowd
