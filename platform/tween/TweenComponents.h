#pragma once

namespace engine {
class ComponentTypes;
}

namespace tween {

// Registers "TweenAnimation" with the editor fields that TweenAnimation lists.
void RegisterTweenComponents(engine::ComponentTypes& types);

}  // namespace tween
