#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/gameplay/movement/AddPreviousPositionSystem.h"
#include "game/gameplay/movement/ApplyAvoidancePrioritySystem.h"
#include "game/gameplay/movement/ApplyNavMeshAgentRadiusSystem.h"
#include "game/gameplay/movement/ApplyPositionAndRotationToTransformSystem.h"
#include "game/gameplay/movement/ApplyRotationToTransformSystem.h"
#include "game/gameplay/movement/CheckTargetReachedSystem.h"
#include "game/gameplay/movement/InitPositionSystem.h"
#include "game/gameplay/movement/MoveSystem.h"
#include "game/gameplay/movement/NavMeshAgentSpeedSystem.h"
#include "game/gameplay/movement/NavMeshWarpFeature.h"
#include "game/gameplay/movement/SetInitialWalkTargetSystem.h"
#include "game/gameplay/movement/SetNextTargetSystem.h"
#include "game/gameplay/movement/StartWalkSystem.h"
#include "game/gameplay/movement/SyncPositionWithTransformSystem.h"
#include "game/gameplay/movement/TargetReachedRemoveSystem.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "tests/game/ecs/EcsTestSupport.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd::test_support {

inline constexpr float kFrame = 1.0f / 60.0f;
// What float rounding leaves of the angle between two equal rotations.
inline constexpr float kDegreesOfRounding = 0.1f;

// A fixture over one turning feature (`LookAtFeature`, `TargetRotationFeature`), stepped by hand.
template <class TFeature>
class TurnFeatureTest : public ::testing::Test {
protected:
    // One pass of the feature in a frame of `deltaTime`.
    void Pass(float deltaTime) {
        time.deltaTime = deltaTime;
        feature.Execute();
    }

    static void ExpectRotation(const engine::Quaternion& actual, const engine::Quaternion& expected) {
        EXPECT_NEAR(engine::Angle(actual, expected), 0.0f, kDegreesOfRounding);
    }

    Contexts contexts;
    FakeTimeService time;
    TFeature feature{contexts, time};
};

// Open streets of 40 x 40 around the origin, in a loaded scene: the engine's walkable map while the
// streets exist. Objects added later are live at once.
class Streets {
public:
    Streets() {
        scene.CreateObject("City").AddComponent<engine::NavigationArea>().size({40.0f, 0.0f, 40.0f});
        scene.FinishLoading();
    }

    engine::SceneObject& AddObject(std::string name, const engine::Vector3& at) {
        engine::SceneObject& object = scene.CreateObject(std::move(name));
        object.transform().position(at);
        return object;
    }

    engine::NavigationAgent& AddAgent(std::string name, const engine::Vector3& at) {
        return AddObject(std::move(name), at).AddComponent<engine::NavigationAgent>();
    }

    // A building that walls off the ground from `min` to `max` (x and z).
    void AddBuilding(const engine::Vector3& min, const engine::Vector3& max) {
        engine::SceneObject& building = AddObject("Building", (min + max) * 0.5f);
        building.AddComponent<engine::NavigationObstacle>().size(max - min);
    }

    engine::Scene scene{"Streets"};
};

// Stands in for the view systems at their place in the list: a new view puts its object's agent and
// transform into the entity, replacing those of an earlier view.
class ViewBinding final : public ecs::IExecuteSystem {
public:
    void Bind(GameEntity& entity, engine::NavigationAgent& agent) { _pending.emplace_back(&entity, &agent); }

    void Execute() override {
        for (auto [entity, agent] : _pending) {
            entity->ReplaceNavMeshAgent(agent);
            entity->ReplaceTransform(&agent->transform());
        }
        _pending.clear();
    }

private:
    std::vector<std::pair<GameEntity*, engine::NavigationAgent*>> _pending;
};

// The movement members of the system list, in list order, with the view binding at its place
// between the agent speed (14) and the other agent settings (32 to 34).
class MovementList {
public:
    MovementList(Contexts& contexts, const ITimeService& time, const RoadPoints& roadPoints,
                 IRandomService& random) {
        _list.Add(std::make_shared<NavMeshAgentSpeedSystem>(contexts));
        _list.Add(_binding);
        _list.Add(std::make_shared<AddPreviousPositionSystem>(contexts));
        _list.Add(std::make_shared<ApplyAvoidancePrioritySystem>(contexts));
        _list.Add(std::make_shared<ApplyNavMeshAgentRadiusSystem>(contexts));
        _list.Add(std::make_shared<NavMeshWarpFeature>(contexts));
        _list.Add(std::make_shared<SetInitialWalkTargetSystem>(contexts));
        _list.Add(std::make_shared<SetNextTargetSystem>(contexts, roadPoints, random));
        _list.Add(std::make_shared<CheckTargetReachedSystem>(contexts));
        _list.Add(std::make_shared<StartWalkSystem>(contexts));
        _list.Add(std::make_shared<MoveSystem>(contexts, time));
        _list.Add(std::make_shared<ApplyPositionAndRotationToTransformSystem>(contexts));
        _list.Add(std::make_shared<ApplyRotationToTransformSystem>(contexts));
        _list.Add(std::make_shared<SyncPositionWithTransformSystem>(contexts));
        _list.Add(std::make_shared<InitPositionSystem>(contexts));
        _list.Add(std::make_shared<TargetReachedRemoveSystem>(contexts));
    }

    ViewBinding& binding() { return *_binding; }

    void Pass() {
        _list.Execute();
        _list.Cleanup();
    }

    // One engine frame: the pass of the list, then the navigation step that walks the agents.
    void Frame() {
        Pass();
        engine::Navigation::Step(kFrame);
    }

private:
    ecs::Systems _list;
    std::shared_ptr<ViewBinding> _binding = std::make_shared<ViewBinding>();
};

}  // namespace crowd::test_support
