/*
 * Builds a small world for the crowd tests: contexts, settings, a fake clock, a signal bus, a
 * scene and seven crowd systems wired to them. Character() gives an entity its scene object and
 * navigation agent, and Leader(), Follower() and Pedestrian() add what the role needs. Tests then
 * change components, time or settings directly and call Pass(), or execute one system alone. Kills
 * come back as signals on the bus and are collected in the recorder.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/gameplay/systems/crowd/ScaleSystem.h"
#include "game/gameplay/systems/crowd/ScaleWithFollowersSystem.h"
#include "game/gameplay/systems/crowd/SetLeaderIdSystem.h"
#include "game/gameplay/systems/crowd/SetNewLeaderSystem.h"
#include "game/gameplay/systems/crowd/TouchedBySystem.h"
#include "game/gameplay/systems/crowd/UpdateCrowdLookAtSystem.h"
#include "game/gameplay/systems/crowd/UpdatePeopleLeaderSystem.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/Scene.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd::test_support {

// Keeps every PlayerKilledSignal fired on the bus.
struct KillRecorder {
    // Stores a copy, so that a test can read the signal after the firing is over.
    void OnPlayerKilled(const PlayerKilledSignal& signal) { kills.push_back(signal); }
    std::vector<PlayerKilledSignal> kills;
};

// The crowd rules on contexts of their own, with characters made as the entity templates and the
// views make them: each on a scene object over open walkable ground, 40 x 40 from the origin.
// Pass() runs the crowd members of the system list in list order.
class CrowdWorld {
public:
    static constexpr int kPedestrianLayer = 21;

    CrowdWorld() {
        // Members are constructed before this body runs, so the systems were handed the settings
        // objects before these values were filled in.
        general.InfectTimeInterval = 1.0f;
        crowdSettings.PlayerSpeed = 6.0f;
        crowdSettings.NearFollowRadius = 2.0f;
        crowdSettings.FarFollowRadius = 4.0f;
        crowdSettings.TeleportDistance = 10.0f;
        bus.Declare<PlayerKilledSignal>();
        bus.Subscribe(&recorder, &KillRecorder::OnPlayerKilled);
        engine::SceneObject& ground = scene->CreateObject("Ground");
        // The area is centred here, so its size of 40 covers 0 to 40 on x and z, and the positions
        // used by the helpers lie on it.
        ground.transform().position({20.0f, 0.0f, 20.0f});
        ground.AddComponent<engine::NavigationArea>().size({40.0f, 0.0f, 40.0f});
        scene->FinishLoading();
    }

    void Pass() {
        for (ecs::IExecuteSystem* system : _crowdPass)
            system->Execute();
    }

    // A leader as the templates make it; its id and follower count 0 come from SetLeaderIdSystem.
    GameEntity& Leader(const std::string& name, int layer, CharViewType viewType, bool player = false) {
        GameEntity& leader = Character(name, {5.0f, 0.0f, 5.0f});
        leader.isCrowdLeader(true);
        // Since a leader names itself, the crowd of a toucher can be found through LeaderFollower
        // whether the toucher is a leader or a follower.
        leader.AddLeaderFollower(&leader);
        leader.AddLayer(layer);
        leader.AddViewType(viewType);
        // With the interval of 1, a crowd stamped 0 can lose a member from time 1 on.
        leader.AddLastInfectTime(0.0f);
        leader.AddName(name);
        leader.isPlayer(player);
        // Run at once instead of in the next pass, because Follower() and Count() read the counter
        // that this system adds.
        static_cast<ecs::IExecuteSystem&>(setLeaderId).Execute();
        return leader;
    }

    // A follower that has already joined `leader`'s crowd.
    GameEntity& Follower(GameEntity& leader, const engine::Vector3& at = {6.0f, 0.0f, 5.0f}) {
        GameEntity& follower = Character("Follower", at);
        follower.AddLeaderFollower(&leader);
        follower.isFollower(true);
        // Layer and view type are read from the leader, so it must still have both when this is
        // called.
        follower.AddLayer(leader.layer()->Layer);
        follower.AddViewType(leader.viewType()->Value);
        // No join is run for this follower, so the leader's count is raised by hand to keep it in
        // step with the crowd.
        leader.ReplaceFollowersCounter(leader.followersCounter()->Value + 1);
        return follower;
    }

    // The followers share one default position. A count of 0 gives an empty vector.
    std::vector<GameEntity*> Followers(GameEntity& leader, int count) {
        std::vector<GameEntity*> followers;
        for (int i = 0; i < count; ++i)
            followers.push_back(&Follower(leader));
        return followers;
    }

    // A neutral pedestrian walking to a road point.
    GameEntity& Pedestrian() {
        GameEntity& person = Character("Pedestrian", {10.0f, 0.0f, 10.0f});
        person.isPeople(true);
        person.AddLayer(kPedestrianLayer);
        person.AddViewType(CharViewType::Regular1);
        person.AddSpeed(1.5f);
        person.AddAnimSpeedMultiplier(1.0f);
        person.AddWalkTarget(engine::Vector3{30.0f, 0.0f, 30.0f});
        // Reports a pedestrian that got no path right here, not later as a puzzling failure in the
        // test that uses it.
        EXPECT_TRUE(person.navMeshAgent()->Value->SetDestination({30.0f, 0.0f, 30.0f}));
        return person;
    }

    static int Count(const GameEntity& leader) { return leader.followersCounter()->Value; }

    // Declared first, so that the entities outlive the scene objects linked to them.
    Contexts contexts;
    GameContext& game = contexts.game();
    FakeTimeService time;
    GeneralSettings general;
    CrowdSettings crowdSettings;
    signals::SignalBus bus;
    KillRecorder recorder;
    std::unique_ptr<engine::Scene> scene = std::make_unique<engine::Scene>("Crowd");

    // Members are constructed in the order of declaration, so the contexts, clock, settings and
    // bus that the systems take must stay above them.
    ScaleWithFollowersSystem scaleWithFollowers{contexts};
    UpdatePeopleLeaderSystem updatePeopleLeader{contexts};
    TouchedBySystem touchedBy{contexts, time, general, bus};
    SetNewLeaderSystem setNewLeader{contexts, crowdSettings};
    UpdateCrowdLookAtSystem steering{contexts, crowdSettings, time};
    SetLeaderIdSystem setLeaderId{contexts};
    ScaleSystem scale{contexts};

private:
    // The order is part of what the tests check. A touch is resolved before setNewLeader runs, so
    // a switched follower is set up in the same pass, while a count changed by a touch comes after
    // scaleWithFollowers and can affect the scale in the next pass at the earliest.
    const std::array<ecs::IExecuteSystem*, 7> _crowdPass{
        &scaleWithFollowers, &updatePeopleLeader, &touchedBy, &setNewLeader, &steering, &setLeaderId, &scale};

    GameEntity& Character(const std::string& name, const engine::Vector3& at) {
        // Names need not be unique in the scene; followers share one.
        engine::SceneObject& object = scene->CreateObject(name);
        object.transform().position(at);
        GameEntity& entity = *game.CreateEntity();
        // The same point goes to the scene object and to the entity, so both agree before any
        // system has run.
        entity.AddPosition(at);
        entity.AddTransform(&object.transform());
        entity.AddObjectView(&object);
        entity.AddNavMeshAgent(&object.AddComponent<engine::NavigationAgent>());
        return entity;
    }
};

}  // namespace crowd::test_support
