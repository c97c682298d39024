#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "app/GameHost.h"
#include "game/ecs/Contexts.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "tests/app/DemoCityOptions.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using FollowerPair = std::pair<const GameEntity*, const GameEntity*>;

struct Spacing {
    std::size_t largestCrowd = 0;
    // The followers of one crowd that overlap by more than a quarter of the smaller one's radius.
    std::set<FollowerPair> tooClose;
};

Spacing MeasureSpacing(Contexts& contexts) {
    std::map<const GameEntity*, std::vector<const GameEntity*>> crowds;
    for (GameEntity* follower : contexts.game().GetGroup(GameMatcher::Follower()))
        crowds[follower->leaderFollower()->Leader].push_back(follower);
    Spacing spacing;
    for (const auto& [leader, crowd] : crowds) {
        spacing.largestCrowd = std::max(spacing.largestCrowd, crowd.size());
        for (std::size_t a = 0; a < crowd.size(); ++a) {
            const engine::NavigationAgent& first = *crowd[a]->navMeshAgent()->Value;
            for (std::size_t b = a + 1; b < crowd.size(); ++b) {
                const engine::NavigationAgent& second = *crowd[b]->navMeshAgent()->Value;
                const float overlap = first.radius() + second.radius() -
                                      engine::Magnitude(first.position() - second.position());
                if (overlap > 0.25f * std::min(first.radius(), second.radius()))
                    spacing.tooClose.insert({crowd[a], crowd[b]});
            }
        }
    }
    return spacing;
}

void RunFrames(GameHost& host, int count) {
    for (int frame = 0; frame < count; ++frame)
        host.engine().RunFrame();
}

// A follower that has just joined, switched crowds or been put beside its leader may land on
// another for a moment; the crowd has settled when the pair is apart again half a second later.
TEST(CrowdSpacingTest, TheFollowersOfACrowdStandAroundTheirLeaderWithoutPilingUp) {
    test_support::ConsoleCapture console;
    test_support::TemporaryFolder folder;
    const HostOptions options =
        test_support::DemoCityOptions(folder.path() / "data", 5, test_support::kDefaultRun);
    GameHost host(options, nullptr);
    ASSERT_TRUE(host.StartMatch());
    Contexts& contexts = *host.gameScene()->Resolve<Contexts>();

    // Every ten seconds from the twentieth on, when the crowds have gathered.
    constexpr int kFramesPerCheck = 600;
    constexpr int kSettleFrames = 30;
    RunFrames(host, 2 * kFramesPerCheck);
    std::size_t largest = 0;
    for (int check = 0; check < 6; ++check) {
        const Spacing before = MeasureSpacing(contexts);
        RunFrames(host, kSettleFrames);
        const Spacing after = MeasureSpacing(contexts);
        largest = std::max(largest, after.largestCrowd);
        std::vector<FollowerPair> stayed;
        std::ranges::set_intersection(before.tooClose, after.tooClose, std::back_inserter(stayed));
        EXPECT_TRUE(stayed.empty()) << stayed.size() << " pairs of followers stay on each other at check "
                                    << check;
        RunFrames(host, kFramesPerCheck - kSettleFrames);
    }
    EXPECT_GE(largest, 20u) << "the crowds gathered followers";
}

}  // namespace
}  // namespace crowd
