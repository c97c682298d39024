#pragma once

namespace engine {
class ComponentTypes;
}

namespace crowd {

// Registers the game's own binding components under their class names, each with the editor
// fields its class lists: LabelTextSetter, LabelTextColorSetter, LabelBoolColorSwitcher,
// LocalizeBinding, TweenOpenCloseBinding, TweenPlayBinding, TweenPlayBackBinding,
// InvertedActiveSetter, TextInputFieldTextProvider. A setter's "path" names the bound property
// and "target" its target; the provider's "source" its input field. The screens' holders, which
// read no fields, join them: CircleFadeContextHolder, CreatePlayerFormContextHolder,
// DailyRewardContextHolder, GameOverContextHolder, GameUiContexttHolder, KilledUiContextHolder,
// LoadingSceneContextHolder, StartScreenContextHolder.
void RegisterScreenBindings(engine::ComponentTypes& types);

}  // namespace crowd
