#pragma once

#include <string>

#include "game/ecs/CharViewType.h"
#include "game/ecs/Contexts.h"
#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "game/shell/settings/Settings.h"

namespace engine {
class Transform;
}

namespace crowd {

class PlayerCharViews;
class PlayerStateController;
class ReadonlyPlayerData;
class RoadPoints;

// The templates of the match's entities: the player's leader, a bot leader, the camera and a
// neutral pedestrian. Each creation makes one Game entity with the template's components in the
// template's order. The profile is read at every creation of the player's leader, so the name and
// skin chosen before a match apply to it.
class EntityConfigService {
public:
    static constexpr int kPlayerLayer = 13;
    static constexpr int kPeopleLayer = 21;

    // Raises std::invalid_argument when the skin list is empty: the player's leader needs a skin.
    EntityConfigService(const ColorSettings& colorSettings, PlayerStateController& playerStateController,
                        const CrowdSettings& crowdSettings, PlayerCharViews& playerViews);

    // `playerPos` is the transform of the player's start marker.
    GameEntity* CreatePlayerEntity(Contexts& contexts, const engine::Transform& playerPos);
    GameEntity* CreateBotEntity(Contexts& contexts, const engine::Transform& playerPos,
                                const std::string& name, CharViewType viewType);
    GameEntity* CreateCameraEntity(Contexts& contexts);
    // Pedestrian `counter` starts at the road point after entry `counter` of the shuffled order and
    // first walks to the one after that.
    GameEntity* CreatePerson(GameContext& gameContext, const RoadPoints& points, int counter);

private:
    inline static ILog& Log = LogManager::GetLogger("EntityConfigService");

    // The skin-list index of the worn skin; skin 0, with an error line, when the profile names
    // none of the list.
    int WornSkin() const;

    const ColorSettings& _colorSettings;
    const ReadonlyPlayerData& _playerData;
    const CrowdSettings& _crowdSettings;
    PlayerCharViews& _playerViews;
};

}  // namespace crowd
