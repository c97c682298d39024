/*
 * Builds the Game entities of a match: each Create method makes an entity, gives it its components
 * and returns it. The player's name and skin come from the profile, other values from the
 * settings, the arguments or constants. A call makes a further entity each time, so the last
 * match's entities have to be removed first, as the reset does.
 */
#include "game/gameplay/systems/spawn/EntityConfigService.h"

#include <stdexcept>

#include "game/gameplay/scripts/RoadPoints.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace crowd {
namespace {

constexpr float kLeaderScale = 3.3f;
constexpr float kLeaderAnimSpeed = 2.0f;
constexpr float kPlayerYaw = 227.0f;

void RequireSkins(const PlayerCharViews& views) {
    if (views.PlayerViews().empty())
        throw std::invalid_argument(
            "The skin list of the game scene is empty: the player's leader needs a skin");
}

}  // namespace

// _playerData is bound once, to the object PlayerState() yields here. That object must outlive
// this service, and later profile changes show only if they are made in it.
EntityConfigService::EntityConfigService(const ColorSettings& colorSettings,
                                         PlayerStateController& playerStateController,
                                         const CrowdSettings& crowdSettings, PlayerCharViews& playerViews)
    : _colorSettings(colorSettings),
      _playerData(*playerStateController.PlayerState()),
      _crowdSettings(crowdSettings),
      _playerViews(playerViews) {
    // WornSkin falls back to index 0, which is a valid index only when the list has at least one
    // skin.
    RequireSkins(_playerViews);
}

GameEntity* EntityConfigService::CreatePlayerEntity(Contexts& contexts, const engine::Transform& playerPos) {
    // WornSkin returns an index inside the list, so the cast and the lookup need no further check.
    const PlayerView& skin = _playerViews.PlayerViews()[static_cast<std::size_t>(WornSkin())];
    GameEntity* entity = contexts.game().CreateEntity();
    entity->isPlayer(true);
    entity->AddPosition(playerPos.position());
    entity->AddRotation(engine::Euler({0.0f, kPlayerYaw, 0.0f}));
    entity->isNotPositionable(true);
    entity->isNavMeshWarp(true);
    entity->isMove(true);
    entity->AddSpeed(0.0f);
    entity->AddDirection(engine::Vector3(0.0f));
    entity->isSyncPositionWithTransform(true);
    // The player's view is requested by the name of the skin's object, while bots and pedestrians
    // carry the CharView flag and a view type.
    entity->AddResourceView(skin.Object->name());
    entity->isCrowdLeader(true);
    // The leader is entered as its own leader, so a group built on LeaderFollower holds leaders as
    // well as followers.
    entity->AddLeaderFollower(entity);
    entity->AddAvoidancePriority(1);
    entity->AddAnimSpeedMultiplier(kLeaderAnimSpeed);
    entity->AddLayer(kPlayerLayer);
    // The player takes the first colour, so the colour list must not be empty.
    entity->AddColor(_colorSettings.Colors[0]);
    entity->AddNavMeshAgentRadius(0.5f);
    entity->AddScale(kLeaderScale);
    entity->isApplyRotation(true);
    entity->AddName(_playerData.Name());
    entity->AddLastInfectTime(0.0f);
    return entity;
}

GameEntity* EntityConfigService::CreateBotEntity(Contexts& contexts, const engine::Transform& playerPos,
                                                 const std::string& name, CharViewType viewType) {
    GameEntity* entity = contexts.game().CreateEntity();
    entity->AddPosition(playerPos.position());
    entity->isNotPositionable(true);
    entity->isNavMeshWarp(true);
    entity->isSyncPositionWithTransform(true);
    entity->isCharView(true);
    entity->isCrowdLeader(true);
    entity->AddLeaderFollower(entity);
    entity->AddScale(kLeaderScale);
    entity->AddAnimSpeedMultiplier(kLeaderAnimSpeed);
    // A bot gets a speed for its navigation agent, where the player's leader has Move, Speed and
    // Direction instead.
    entity->AddNavMeshAgentSpeed(_crowdSettings.PlayerSpeed);
    entity->AddAvoidancePriority(5);
    entity->ReplaceViewType(viewType);
    entity->AddNavMeshAgentRadius(0.4f);
    entity->AddLastInfectTime(0.0f);
    entity->AddName(name);
    entity->isBot(true);
    return entity;
}

GameEntity* EntityConfigService::CreateCameraEntity(Contexts& contexts) {
    GameEntity* entity = contexts.game().CreateEntity();
    entity->isCamera(true);
    return entity;
}

GameEntity* EntityConfigService::CreatePerson(GameContext& gameContext, const RoadPoints& points,
                                              int counter) {
    GameEntity* entity = gameContext.CreateEntity();
    entity->isCharView(true);
    entity->isPeople(true);
    entity->AddPosition(points.GetNextRandomPos(counter));
    entity->isNavMeshWarp(true);
    entity->AddLayer(kPeopleLayer);
    entity->AddInitialDestination(points.GetNextRandomPos(counter + 1));
    entity->ReplaceViewType(CharViewType::Regular1);
    entity->isSyncPositionWithTransform(true);
    return entity;
}

// With 5 skins, indices 0 to 4 are returned as they are, while -1 and 5 are logged and become 0.
// The profile is not corrected, so the error line comes back at each creation of the player until
// it names a listed skin.
int EntityConfigService::WornSkin() const {
    const int skin = _playerData.CurrentSkin();
    const int skinCount = static_cast<int>(_playerViews.PlayerViews().size());
    if (skin >= 0 && skin < skinCount)
        return skin;
    Log.ErrF("The worn skin {0} is not in the skin list of {1} skins; skin 0 is worn instead",
             {skin, skinCount});
    return 0;
}

}  // namespace crowd
