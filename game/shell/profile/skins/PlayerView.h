#pragma once

#include <string>

#include "game/ecs/CharViewType.h"
#include "platform/engine/Math.h"
#include "platform/engine/UserInterface.h"

namespace engine {
class SceneObject;
}

namespace crowd {

// One skin of the player's skin list. The skin object's name is the skin's identifier; its view
// binds it to the player's leader.
struct PlayerView {
    CharViewType ViewType = CharViewType::Default;
    engine::SceneObject* Object = nullptr;
    engine::Color Color{};  // the leader's colour while the skin is worn
    engine::Sprite Icon{};
    bool IsRewardForQuest = false;
    std::string QuestId{};  // the quest whose completion unlocks the skin
};

}  // namespace crowd
