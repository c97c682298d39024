/*
 * Plays one match of the default script without a view and checks that the scripted stick moves
 * the leader and that it gathers followers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <glm/geometric.hpp>
#include <vector>

#include "app/GameHost.h"
#include "game/ecs/Contexts.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

TEST(PlayerControlTest, TheDefaultRunSteersTheLeaderThroughTheStreetsAndItsCrowdGrows) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const HostOptions options =
        test_support::DemoCityOptions(folder.path() / "data", 11, test_support::kDefaultRun);
    GameHost host(options, nullptr);
    host.StartMatch();
    host.engine().RunFrame();  // the leader gets its body
    std::vector<GameEntity*> players;
    // Exactly one entity is the player, so the front of the list is the leader.
    Contexts::sharedInstance().game().GetGroup(GameMatcher::Player()).GetEntities(players);
    ASSERT_EQ(players.size(), 1u);
    GameEntity& leader = *players.front();
    ASSERT_TRUE(leader.hasObjectView());
    const engine::Transform& body = leader.objectView()->SceneObject->transform();
    // A copy, whereas body is a reference: after the match, body gives the new position and start
    // still the old one.
    const engine::Vector3 start = body.position();

    host.FinishMatch();

    // Measures the straight line from start to end, not the length of the way walked.
    EXPECT_GT(glm::distance(body.position(), start), 20.0f) << "the stick moved the leader";
    ASSERT_TRUE(leader.hasFollowersCounter());
    EXPECT_GT(leader.followersCounter()->Value, 0) << "the leader collected pedestrians on its way";
}

}  // namespace
}  // namespace crowd
