/*
 * Checks where bots are sent when a match starts. For each bot the system draws a distance and a
 * sphere point from the random service, and stores a walkable point near the resulting spot as the
 * bot's initial destination. Scripted random values make that spot computable, so the bots and the
 * script have to be in place before Start() is called.
 */
#include "game/gameplay/systems/match/StartBotsSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationArea.h"
#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// Bots on walkable ground 40 x 40 from the origin.
class StartBotsSystemTest : public ::testing::Test {
protected:
    StartBotsSystemTest() {
        engine::SceneObject& ground = scene.CreateObject("Ground");
        // Centred on (20, 0, 20) with a size of 40, the area covers 0 to 40 on both x and z.
        ground.transform().position({20.0f, 0.0f, 20.0f});
        ground.AddComponent<engine::NavigationArea>().size({40.0f, 0.0f, 40.0f});
        scene.FinishLoading();
    }

    GameEntity& Bot(const engine::Vector3& at) {
        GameEntity& bot = *game.CreateEntity();
        bot.isBot(true);
        bot.AddPosition(at);
        return bot;
    }
    void Start() {
        game.isStartGame(true);
        static_cast<ecs::IExecuteSystem&>(system).Execute();
    }

    Contexts contexts;
    GameContext& game = contexts.game();
    engine::Scene scene{"Streets"};
    test_support::ScriptedRandomService random;
    StartBotsSystem system{contexts, random};
};

TEST_F(StartBotsSystemTest, EachBotHeadsForTheWalkablePointNearARandomSpotTenToTwentyUnitsAway) {
    GameEntity& first = Bot({5.0f, 0.0f, 5.0f});
    GameEntity& second = Bot({20.0f, 0.0f, 30.0f});
    // Each bot takes one distance and one sphere point, in creation order: the first aims at x = 5
    // + 1 * 12 = 17, the second at z = 30 + 0.6 * 10 = 36.
    random.floats = {12.0f, 10.0f};
    random.spherePoints = {{1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.6f}};

    Start();

    EXPECT_THAT(random.floatRanges, ElementsAre(Pair(10.0f, 20.0f), Pair(10.0f, 20.0f)));
    ASSERT_TRUE(first.hasInitialDestination());
    const engine::Vector3 aimed = first.initialDestination()->Value;
    EXPECT_NEAR(aimed.x, 17.0f, 0.5f);
    EXPECT_NEAR(aimed.z, 5.0f, 0.5f);
    // (20, 0, 36) lies on the ground; the sphere's height part is taken down to the ground too.
    const engine::Vector3 second_aimed = second.initialDestination()->Value;
    EXPECT_NEAR(second_aimed.x, 20.0f, 0.5f);
    EXPECT_NEAR(second_aimed.z, 36.0f, 0.5f);
    EXPECT_EQ(second_aimed.y, 0.0f);
}

TEST_F(StartBotsSystemTest, ABotWithNoWalkablePointWithinReachStartsWhereItStands) {
    GameEntity& bot = Bot({5.0f, 0.0f, 5.0f});
    random.floats = {10.0f};
    random.spherePoints = {{-2.0f, 0.0f, 0.0f}};  // 20 units off the ground's edge, 10 beyond reach

    Start();

    ASSERT_TRUE(bot.hasInitialDestination());
    // The fallback is the bot's own position, compared exactly; a destination is set even then.
    EXPECT_EQ(bot.initialDestination()->Value, engine::Vector3(5.0f, 0.0f, 5.0f));
}

}  // namespace
}  // namespace crowd
