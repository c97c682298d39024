#include "game/ecs/GameEventSystems.h"

#include <memory>

#include "game/ecs/GameEvents.h"

namespace crowd {

GameEventSystems::GameEventSystems(Contexts& contexts) {
    Add(std::make_shared<ArrowRotationEventSystem>(contexts));
    Add(std::make_shared<DestroyedEventSystem>(contexts));
    Add(std::make_shared<FollowersCounterEventSystem>(contexts));
    Add(std::make_shared<GameOverEventSystem>(contexts));
    Add(std::make_shared<GameTimerEventSystem>(contexts));
    Add(std::make_shared<MapMarkerEventSystem>(contexts));
    Add(std::make_shared<MapMarkerRemovedEventSystem>(contexts));
    Add(std::make_shared<MapMarkerPositionEventSystem>(contexts));
    Add(std::make_shared<ResetGameEventSystem>(contexts));
    Add(std::make_shared<VisibleEventSystem>(contexts));
    Add(std::make_shared<VisibleRemovedEventSystem>(contexts));
}

}  // namespace crowd
