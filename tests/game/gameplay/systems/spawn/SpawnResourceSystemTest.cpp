/*
 * Executes the spawn system once on entities that carry a resource name and checks that each gets
 * the transform of its own scene object. A name with no template surfaces as an exception from
 * Execute.
 */
#include "game/gameplay/systems/spawn/SpawnResourceSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "tests/game/gameplay/MatchTestSupport.h"

namespace crowd {
namespace {

class SpawnResourceSystemTest : public ::testing::Test, protected test_support::MatchEngine {
protected:
    // Members are built in this order, so the contexts and the scene exist before the system is
    // constructed.
    Contexts contexts;
    engine::Scene& scene = engine.scenes().CreateScene("Match");
    SpawnResourceSystem system{contexts, engine.resources(), engine.scenes()};
};

TEST_F(SpawnResourceSystemTest, GivesEachEntityACopyOfItsNamedTemplate) {
    GameEntity& first = *contexts.game().CreateEntity();
    GameEntity& second = *contexts.game().CreateEntity();
    first.AddResource("Character");
    second.AddResource("Character");

    static_cast<ecs::IExecuteSystem&>(system).Execute();

    ASSERT_TRUE(first.hasTransform() && second.hasTransform());
    EXPECT_NE(first.transform()->Value, second.transform()->Value);
    EXPECT_EQ(&first.transform()->Value->sceneObject(), &scene.root(0));
    EXPECT_EQ(scene.root(0).name(), "Character");
    // Two entities share one template name, so two roots mean one copy per entity and no extra
    // root for the template.
    EXPECT_EQ(scene.rootCount(), 2u);
}

TEST_F(SpawnResourceSystemTest, AnUnknownTemplateIsAnError) {
    contexts.game().CreateEntity()->AddResource("NoSuchTemplate");

    EXPECT_THROW(static_cast<ecs::IExecuteSystem&>(system).Execute(), std::invalid_argument);
}

}  // namespace
}  // namespace crowd
