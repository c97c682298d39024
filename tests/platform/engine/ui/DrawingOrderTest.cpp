#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DrawingOrder.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// The tests give the canvases in the reverse of the order they are drawn in, and they are shown in
// that order, so that an order that falls back on when each was shown gets them wrong.
class DrawingOrderTest : public ::testing::Test {
protected:
    void Show(SceneObject& object, int sortingOrder = 0) {
        Canvas& canvas = object.AddComponent<Canvas>();
        canvas.sortingOrder(sortingOrder);
        canvas.enabled(false);
        shown.push_back(&canvas);
    }
    std::vector<std::string> Drawn() {
        for (Canvas* canvas : shown)
            canvas->enabled(true);
        DrawingOrder order;
        order.Refresh();
        std::vector<std::string> names;
        for (const Canvas* canvas : order.canvases())
            names.push_back(canvas->sceneObject().name());
        return names;
    }

    Engine engine{test_support::TestSettings()};
    Scene& first = engine.scenes().CreateScene("First");
    Scene& second = engine.scenes().CreateScene("Second");
    std::vector<Canvas*> shown;
};

TEST_F(DrawingOrderTest, EqualSortingOrdersAreDrawnBySceneThenAsTheSceneIsWalked) {
    // Each scene's first root holds a canvas, so their roots' places tie.
    SceneObject& later = second.CreateObject("Later");
    SceneObject& child = first.CreateObject("Child", &first.CreateObject("Menu"));
    SceneObject& parent = *child.parent();
    SceneObject& sibling = first.CreateObject("Sibling", &parent);
    Show(later);
    Show(sibling);
    Show(child);
    Show(parent);
    EXPECT_THAT(Drawn(), ElementsAre("Menu", "Child", "Sibling", "Later"));
}

TEST_F(DrawingOrderTest, TheSortingOrderComesFirst) {
    SceneObject& hud = second.CreateObject("Hud");
    SceneObject& popup = first.CreateObject("Popup");
    Show(popup, 5);
    Show(hud, -1);
    EXPECT_THAT(Drawn(), ElementsAre("Hud", "Popup"));
}

}  // namespace
}  // namespace engine
