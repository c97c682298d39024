/*
 * Tests a pool of hidden character copies that fills when a scene change ends and grows on demand.
 * Copies are added to the scene as roots in the order they are made, so the tests compare what
 * GetObject returns with the root at the same index. Further tests cover the reset, which makes
 * handed out copies available again, unusable templates, and the end of the pool's subscription to
 * the bus.
 */
#include "game/gameplay/views/CharPool.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/gameplay/views/CharView.h"
#include "platform/engine/DataError.h"
#include "tests/game/gameplay/views/ViewTestSupport.h"
#include "tests/game/shell/logging/ConsoleCapture.h"

namespace crowd {
namespace {

class CharPoolTest : public ::testing::Test, protected test_support::ViewTest {
protected:
    // Returning a pointer lets a test choose when the pool is made and destroyed in relation to
    // the scene signals.
    std::unique_ptr<CharPool> MakePool(int objectCount, std::string templateName = "Character") {
        return std::make_unique<CharPool>(PoolSettings{std::move(templateName), objectCount}, bus,
                                          engine.resources(), engine.scenes());
    }

    void EndSceneChange() { bus.FireSceneChange(false); }

    // The copies in the scene, in the order they were made.
    engine::SceneObject& Copy(std::size_t index) const { return scene.root(index); }

    test_support::SceneSignalBus bus;
};

TEST_F(CharPoolTest, PrewarmsWhenASceneChangeEndsAndGrowsThreeAtATime) {
    auto pool = MakePool(10);
    bus.FireSceneChange(true);
    EXPECT_EQ(pool->count(), 0) << "the pool makes nothing when it is made or when a change starts";

    EndSceneChange();
    ASSERT_EQ(pool->count(), 10);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_FALSE(Copy(i).activeSelf()) << "copy " << i;

    std::vector<engine::SceneObject*> handedOut;
    for (int i = 0; i < 14; ++i) {
        handedOut.push_back(&pool->GetObject().sceneObject());
        // Requests 1 to 10 use the prewarmed copies. Request 11 finds none left and adds three,
        // making 13, which lasts through request 13; request 14 adds three more, making 16.
        EXPECT_EQ(pool->count(), i < 10 ? 10 : i < 13 ? 13 : 16) << "after request " << i + 1;
    }
    for (std::size_t i = 0; i < handedOut.size(); ++i)
        EXPECT_EQ(handedOut[i], &Copy(i)) << "request " << i + 1 << " gets copy " << i + 1;
}

TEST_F(CharPoolTest, GrowsPastItsPlannedRoomInsteadOfFailing) {
    auto pool = MakePool(2);
    EndSceneChange();
    test_support::ConsoleCapture console;

    std::vector<engine::SceneObject*> handedOut;
    for (int i = 0; i < 8; ++i)
        handedOut.push_back(&pool->GetObject().sceneObject());

    // Starting from 2, request 3 grows the pool to 5 and request 6 to 8, so the eighth request
    // takes the last copy.
    EXPECT_EQ(pool->count(), 8);
    for (std::size_t i = 0; i < handedOut.size(); ++i)
        EXPECT_EQ(handedOut[i], &Copy(i)) << "request " << i;
    ASSERT_FALSE(console.lines.empty());
    EXPECT_EQ(console.lines[0].level, engine::ConsoleLevel::Info);
    EXPECT_NE(console.lines[0].text.find("[CharPool]: "), std::string::npos);
}

TEST_F(CharPoolTest, ResetHidesTheCopiesHandedOutAndHandsThemOutAgainInOrder) {
    auto pool = MakePool(4);
    EndSceneChange();
    pool->ResetPool();
    // The copy is switched on directly, without being requested from the pool, to show that a
    // reset touches just what was handed out.
    Copy(0).SetActive(true);
    pool->ResetPool();
    EXPECT_TRUE(Copy(0).activeSelf()) << "a reset with nothing handed out hides nothing";
    Copy(0).SetActive(false);

    // The fifth request exceeds the four prewarmed copies and grows the pool to 7. The loop below
    // therefore also covers two copies that were never handed out.
    for (int i = 0; i < 5; ++i)
        pool->GetObject().sceneObject().SetActive(true);
    pool->ResetPool();

    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_FALSE(Copy(i).activeSelf()) << "copy " << i;
    EXPECT_EQ(&pool->GetObject().sceneObject(), &Copy(0));
    EXPECT_EQ(&pool->GetObject().sceneObject(), &Copy(1));
    EXPECT_EQ(pool->count(), 7) << "a reset makes no copies";
}

TEST_F(CharPoolTest, CopiesOfAnActiveTemplateAndOfAnInactiveOneStartHidden) {
    for (const char* name : {"Character", "InactiveCharacter"}) {
        // Each template gets its own engine and bus. The pool is declared last, so it is destroyed
        // while both still exist.
        test_support::ViewTest fresh;
        test_support::SceneSignalBus freshBus;
        CharPool pool(PoolSettings{name, 1}, freshBus, fresh.engine.resources(), fresh.engine.scenes());
        EXPECT_FALSE(pool.CreateObject().activeSelf()) << name;
        // No scene change was signalled, so GetObject has to make copies itself. It leaves them
        // inactive; showing the object is up to the caller.
        EXPECT_FALSE(pool.GetObject().sceneObject().activeSelf()) << name << ": handed out inactive";
    }
}

TEST_F(CharPoolTest, RefusesAMissingTemplateAndATemplateWithoutView) {
    // An unknown name already fails when the pool is constructed. Prop does exist, so its pool can
    // be made, and the lack of a view is reported at the first GetObject.
    EXPECT_THROW(MakePool(1, "NoSuchTemplate"), std::invalid_argument);
    auto pool = MakePool(1, "Prop");
    EXPECT_THROW(pool->GetObject(), engine::DataError);
}

TEST_F(CharPoolTest, StopsListeningWhenItGoes) {
    // The pool is gone before the signal fires. A subscription left behind would call into a
    // destroyed object, and an empty scene shows that no copies were made.
    MakePool(3).reset();
    EndSceneChange();
    EXPECT_EQ(scene.rootCount(), 0u);
}

}  // namespace
}  // namespace crowd
