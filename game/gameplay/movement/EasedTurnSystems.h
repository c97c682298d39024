#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/ecs/Feature.h"
#include "game/shell/services/ITimeService.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Math.h"

// The two ways an entity turns to a target rotation: at once, or eased over several passes at the
// pace of a speed component. The look-at turn and the target-rotation turn are the same machine over
// different components, so it is written once here. A turn kind names its three records and the
// target's rotation field:
//
//   struct SomeTurn {
//       using Target = ...;    // the rotation to turn to; lives until the turn is over
//       using Pace = ...;      // `Speed`, in progress units per second; without it a turn is instant
//       using Progress = ...;  // `Value`, 0 to 1: how far the eased turn has gone
//       static constexpr auto kTargetRotation = &Target::...;
//   };
namespace crowd {

// Reads and writes of one turn kind's components on an entity.
template <class Turn>
struct TurnParts {
    static constexpr int kTarget = GameComponentSlot<typename Turn::Target>::value;
    static constexpr int kPace = GameComponentSlot<typename Turn::Pace>::value;
    static constexpr int kProgress = GameComponentSlot<typename Turn::Progress>::value;

    static engine::Quaternion TargetRotation(const GameEntity& entity) {
        return accessors::Read<typename Turn::Target>(entity, kTarget)->*Turn::kTargetRotation;
    }
    static float Pace(const GameEntity& entity) {
        return accessors::Read<typename Turn::Pace>(entity, kPace)->Speed;
    }
    static float Progress(const GameEntity& entity) {
        return accessors::Read<typename Turn::Progress>(entity, kProgress)->Value;
    }
    static void ReplaceProgress(GameEntity& entity, float value) {
        auto* record = accessors::Take<typename Turn::Progress>(entity, kProgress);
        record->Value = value;
        entity.ReplaceComponent(kProgress, record);
    }
};

// An entity that never got a rotation turns from the identity, the rotation it would start with.
inline engine::Quaternion CurrentRotation(const GameEntity& entity) {
    return entity.hasRotation() ? entity.rotation()->Value : engine::kIdentity;
}

// Ends an eased turn whose target went by other means than the turn's own end.
template <class Turn>
class StopEasedTurnSystem final : public ecs::ReactiveSystem<GameEntity> {
    using Parts = TurnParts<Turn>;

public:
    explicit StopEasedTurnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game(), {GameMatcher::Single<Parts::kTarget>().Removed()},
                         [](const GameEntity& entity) {
                             return entity.HasComponent(Parts::kProgress) &&
                                    !entity.HasComponent(Parts::kTarget);
                         }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities)
            entity->RemoveComponent(Parts::kProgress);
    }
};

// A new target of an entity that has a pace (re)starts its eased turn from the rotation it has now.
template <class Turn>
class StartEasedTurnSystem final : public ecs::ReactiveSystem<GameEntity> {
    using Parts = TurnParts<Turn>;

public:
    // The target is tested as well, so that no progress ever runs without a rotation to ease to.
    explicit StartEasedTurnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game(), {GameMatcher::Single<Parts::kTarget>().Added()},
                         [](const GameEntity& entity) {
                             return entity.HasComponent(Parts::kPace) && entity.HasComponent(Parts::kTarget);
                         }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities)
            Parts::ReplaceProgress(*entity, 0.0f);
    }
};

// Advances every eased turn by its pace over the plain frame time. The clamp lands the progress on
// exactly 1, which is what ends the turn.
template <class Turn>
class EasedTurnProgressSystem final : public ecs::IExecuteSystem {
    using Parts = TurnParts<Turn>;

public:
    EasedTurnProgressSystem(Contexts& contexts, const ITimeService& timeService)
        : _group(contexts.game().GetGroup(GameMatcher::AllOf({Parts::kProgress, Parts::kPace}))),
          _timeService(timeService) {}

    void Execute() override {
        const float deltaTime = _timeService.DeltaTime();
        for (GameEntity* entity : _group)
            Parts::ReplaceProgress(
                *entity, std::min(Parts::Progress(*entity) + Parts::Pace(*entity) * deltaTime, 1.0f));
    }

private:
    ecs::Group<GameEntity>& _group;
    const ITimeService& _timeService;
};

// Moves the rotation towards the target by the progress so far. Each pass starts from where the
// previous one left the rotation, so the turn closes in faster than a fixed-start interpolation; at
// progress 1 the rotation is the target itself.
template <class Turn>
class EasedTurnStepSystem final : public ecs::IExecuteSystem {
    using Parts = TurnParts<Turn>;

public:
    explicit EasedTurnStepSystem(Contexts& contexts)
        : _group(contexts.game().GetGroup(GameMatcher::AllOf({Parts::kProgress, Parts::kTarget}))) {}

    void Execute() override {
        for (GameEntity* entity : _group)
            entity->ReplaceRotation(engine::Lerp(CurrentRotation(*entity), Parts::TargetRotation(*entity),
                                                 Parts::Progress(*entity)));
    }

private:
    ecs::Group<GameEntity>& _group;
};

// Ends every eased turn whose progress reached 1: the progress goes, then the target.
template <class Turn>
class EasedTurnOverSystem final : public ecs::IExecuteSystem {
    using Parts = TurnParts<Turn>;

public:
    explicit EasedTurnOverSystem(Contexts& contexts)
        : _group(contexts.game().GetGroup(GameMatcher::Single<Parts::kProgress>())) {}

    void Execute() override {
        for (GameEntity* entity : _group.GetEntities(_buffer)) {
            if (Parts::Progress(*entity) != 1.0f)
                continue;
            entity->RemoveComponent(Parts::kProgress);
            if (entity->HasComponent(Parts::kTarget))
                entity->RemoveComponent(Parts::kTarget);
        }
    }

private:
    ecs::Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;  // the members of this pass; removals leave the group
};

// Applies the target at once to an entity without a pace and lets the target go.
template <class Turn>
class InstantTurnSystem final : public ecs::ReactiveSystem<GameEntity> {
    using Parts = TurnParts<Turn>;

public:
    explicit InstantTurnSystem(Contexts& contexts)
        : ReactiveSystem(contexts.game(), {GameMatcher::Single<Parts::kTarget>().Added()},
                         [](const GameEntity& entity) {
                             return entity.HasComponent(Parts::kTarget) && !entity.HasComponent(Parts::kPace);
                         }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) {
            entity->ReplaceRotation(Parts::TargetRotation(*entity));
            entity->RemoveComponent(Parts::kTarget);
        }
    }
};

// The eased turn, start to end, as one member of a list.
template <class Turn>
class EasedTurnFeature final : public Feature {
public:
    EasedTurnFeature(Contexts& contexts, const ITimeService& timeService) {
        Add(std::make_shared<StopEasedTurnSystem<Turn>>(contexts));
        Add(std::make_shared<StartEasedTurnSystem<Turn>>(contexts));
        Add(std::make_shared<EasedTurnProgressSystem<Turn>>(contexts, timeService));
        Add(std::make_shared<EasedTurnStepSystem<Turn>>(contexts));
        Add(std::make_shared<EasedTurnOverSystem<Turn>>(contexts));
    }
};

}  // namespace crowd
