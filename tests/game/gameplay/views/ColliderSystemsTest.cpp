/*
 * Runs the enabling and the disabling system together in one pass and checks which character
 * colliders are on before and during a match. The systems find the colliders through the entities
 * that AddCharacter makes, one for each collider.
 */
#include <gtest/gtest.h>

#include "game/gameplay/views/DisableColliderSystem.h"
#include "game/gameplay/views/EnableTriggersOnStartSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"

namespace crowd {
namespace {

class ColliderSystemsTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    engine::Collider& AddCharacter(engine::SceneObject& object) {
        auto& collider = object.AddComponent<engine::Collider>();
        game.CreateEntity()->AddCollider(&collider);
        return collider;
    }

    EnableTriggersOnStartSystem enable{contexts};
    DisableColliderSystem disable{contexts};
    engine::SceneObject first{"First"};
    engine::SceneObject second{"Second"};
};

TEST_F(ColliderSystemsTest, CollidersAreOffOutsideAMatchAndANewOneInAMatchSwitchesAllOn) {
    engine::Collider& early = AddCharacter(first);
    test_support::RunPass({&enable, &disable});
    EXPECT_FALSE(early.enabled());

    game.isStartGame(true);
    test_support::RunPass({&enable, &disable});
    EXPECT_FALSE(early.enabled()) << "the match start alone brings no collider";

    // A collider added during the match is what sets off the enabling, and it reaches beyond the
    // newcomer: the early one, off since the first pass, comes on too.
    engine::Collider& late = AddCharacter(second);
    test_support::RunPass({&enable, &disable});
    EXPECT_TRUE(early.enabled());
    EXPECT_TRUE(late.enabled());
}

}  // namespace
}  // namespace crowd
