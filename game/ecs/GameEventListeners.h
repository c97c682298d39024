#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace crowd {

class GameEntity;

// The listeners of the Game context's component events, one operation each. `entity` is always the
// entity whose component changed, never the entity that holds the listener.

class IArrowRotationListener {
public:
    virtual ~IArrowRotationListener() = default;
    virtual void OnArrowRotation(GameEntity* entity, const engine::Quaternion& Value) = 0;
};

class IDestroyedListener {
public:
    virtual ~IDestroyedListener() = default;
    virtual void OnDestroyed(GameEntity* entity) = 0;
};

class IFollowersCounterListener {
public:
    virtual ~IFollowersCounterListener() = default;
    virtual void OnFollowersCounter(GameEntity* entity, int Value) = 0;
};

class IGameOverListener {
public:
    virtual ~IGameOverListener() = default;
    virtual void OnGameOver(GameEntity* entity) = 0;
};

class IGameTimerListener {
public:
    virtual ~IGameTimerListener() = default;
    virtual void OnGameTimer(GameEntity* entity, float TimeLeft) = 0;
};

class IMapMarkerListener {
public:
    virtual ~IMapMarkerListener() = default;
    virtual void OnMapMarker(GameEntity* entity, const std::string& SpriteName) = 0;
};

class IMapMarkerPositionListener {
public:
    virtual ~IMapMarkerPositionListener() = default;
    virtual void OnMapMarkerPosition(GameEntity* entity, const engine::Vector3& Value) = 0;
};

class IMapMarkerRemovedListener {
public:
    virtual ~IMapMarkerRemovedListener() = default;
    virtual void OnMapMarkerRemoved(GameEntity* entity) = 0;
};

class IResetGameListener {
public:
    virtual ~IResetGameListener() = default;
    virtual void OnResetGame(GameEntity* entity) = 0;
};

class IVisibleListener {
public:
    virtual ~IVisibleListener() = default;
    virtual void OnVisible(GameEntity* entity) = 0;
};

class IVisibleRemovedListener {
public:
    virtual ~IVisibleRemovedListener() = default;
    virtual void OnVisibleRemoved(GameEntity* entity) = 0;
};

}  // namespace crowd
