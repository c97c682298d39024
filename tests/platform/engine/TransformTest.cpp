/*
 * Checks how a child's position, rotation and scale combine with its parent's, and how world
 * values are turned back into local ones. The fixture's parent stands at x = 10, turned 90 degrees
 * and scaled by 2, so a step left out or taken in the wrong order changes the results.
 */
#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "tests/platform/engine/VectorExpectations.h"

namespace engine {
namespace {

using test_support::ExpectNear;
using test_support::kTolerance;

class TransformTest : public ::testing::Test {
protected:
    TransformTest() {
        auto owned = std::make_unique<SceneObject>("child");
        child = owned.get();
        parent.AddChild(std::move(owned));
        parent.transform().localPosition({10.0f, 0.0f, 0.0f});
        parent.transform().localRotation(Euler(0.0f, 90.0f, 0.0f));
        parent.transform().localScale(2.0f);
    }

    SceneObject parent{"parent"};
    // Not owned: the parent holds the child, so this stays valid as long as the parent does.
    SceneObject* child;
};

TEST_F(TransformTest, WorldValuesComposeDownTheHierarchy) {
    child->transform().localPosition({0.0f, 0.0f, 1.0f});
    child->transform().localRotation(Euler(0.0f, 90.0f, 0.0f));
    child->transform().localScale(1.5f);
    ExpectNear({12.0f, 0.0f, 0.0f}, child->transform().position());  // parent's forward is +X, scaled by 2
    ExpectNear({0.0f, 0.0f, -1.0f}, child->transform().forward());   // 180 degrees of yaw in all
    EXPECT_FLOAT_EQ(child->transform().scale(), 3.0f);
    ExpectNear({0.0f, 180.0f, 0.0f}, child->transform().eulerAngles());
}

TEST_F(TransformTest, SettingWorldValuesKeepsTheParent) {
    child->transform().SetPositionAndRotation({10.0f, 4.0f, -6.0f}, Euler(0.0f, 30.0f, 0.0f));
    ExpectNear({10.0f, 4.0f, -6.0f}, child->transform().position());
    ExpectNear(Euler(0.0f, 30.0f, 0.0f) * kForward, child->transform().forward());
    // The offset from the parent is (0, 4, -6). Undoing the quarter turn gives (6, 4, 0), and
    // dividing by the scale of 2 gives (3, 2, 0).
    ExpectNear({3.0f, 2.0f, 0.0f}, child->transform().localPosition());
    ExpectNear({10.0f, 0.0f, 0.0f}, parent.transform().position());
}

TEST_F(TransformTest, PointsGoIntoAndOutOfObjectSpace) {
    const Vector3 world = parent.transform().TransformPoint({1.0f, 1.0f, 1.0f});
    // Scaled first to (2, 2, 2), then turned to (2, 2, -2), then moved by the parent's 10 in x.
    ExpectNear({12.0f, 2.0f, -2.0f}, world);
    ExpectNear({1.0f, 1.0f, 1.0f}, parent.transform().InverseTransformPoint(world));
}

}  // namespace
}  // namespace engine
