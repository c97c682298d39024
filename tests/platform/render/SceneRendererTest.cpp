/*
 * Checks the top-down picture of a scene: figures, buildings, streets, names and debug lines, each
 * sampled at the pixel where its world position should appear. The tests compute that pixel with
 * the same view class for the current camera, so few pixel positions are written out by hand. The
 * image is not cleared between draws, so the tests also rely on the renderer to paint the
 * background itself.
 */
#include "platform/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include "platform/engine/DebugDraw.h"
#include "platform/render/TopDownView.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace render {
namespace {

using test_support::Near;
using test_support::SmallScene;

constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kStreet{0.3f, 0.3f, 0.3f, 1.0f};
constexpr engine::Color kBuilding{0.8f, 0.7f, 0.5f, 1.0f};

class SceneRendererTest : public ::testing::Test {
protected:
    void Draw(std::span<const NameTag> names = {}) { renderer.Draw(small.target, names); }
    // The fraction is cut off, and the point must lie within the picture.
    const Pixel& At(engine::Vector2 point) const {
        return small.image.At(static_cast<int>(point.x), static_cast<int>(point.y));
    }
    // The view is built anew on each call, so it follows a camera that the test has moved.
    engine::Vector2 Projected(const engine::Vector3& world) const {
        return TopDownView(*small.camera->GetComponent<engine::Camera>(), SmallScene::kWidth,
                           SmallScene::kHeight)
            .ToScreen(world);
    }
    // The width in pixels of what differs from the background along the row through `point`.
    int DrawnWidthAcross(engine::Vector2 point) const {
        const int y = static_cast<int>(point.y);
        int width = 0;
        for (int x = 0; x < SmallScene::kWidth; ++x)
            width += Near(small.image.At(x, y), ToPixel(SceneRenderer::kBackground), 8) ? 0 : 1;
        return width;
    }

    SmallScene small;
    SceneRenderer renderer;
};

TEST_F(SceneRendererTest, ACharacterIsDrawnInItsColourWhereTheCameraSeesIt) {
    small.AddCharacter({2.0f, 0.0f, 3.0f}, kRed);
    Draw();

    const engine::Vector2 place = Projected({2.0f, 0.0f, 3.0f});
    EXPECT_GT(place.x, SmallScene::kWidth / 2.0f);   // +X is to the right
    EXPECT_LT(place.y, SmallScene::kHeight / 2.0f);  // +Z is upwards
    EXPECT_TRUE(Near(At(place), ToPixel(kRed)));
    EXPECT_TRUE(Near(At(Projected({-2.0f, 0.0f, -3.0f})), ToPixel(SceneRenderer::kBackground)));
}

// The figure is scaled by 4 so that its width is large enough for the halving to stand out from
// the rounding, for which one pixel is allowed.
TEST_F(SceneRendererTest, ACameraTwiceAsHighDrawsEverythingHalfAsLarge) {
    small.AddCharacter({0.0f, 0.0f, 0.0f}, kRed, 4.0f);
    Draw();
    const int near = DrawnWidthAcross(Projected({0.0f, 0.0f, 0.0f}));
    small.CameraHeight(20.0f);
    Draw();
    const int far = DrawnWidthAcross(Projected({0.0f, 0.0f, 0.0f}));

    EXPECT_GT(near, 10);
    EXPECT_NEAR(far, near / 2, 1);
}

TEST_F(SceneRendererTest, ACameraLookingAtAnAngleCentresThePointItLooksAt) {
    // From 10 up and 10 back, a tilt of 45 degrees meets the ground 10 further on, exactly at the
    // origin where the character stands.
    small.camera->transform().SetPositionAndRotation({0.0f, 10.0f, -10.0f}, engine::Euler(45.0f, 0.0f, 0.0f));
    small.AddCharacter({0.0f, 0.0f, 0.0f}, kRed);
    Draw();

    EXPECT_TRUE(Near(At({SmallScene::kWidth / 2.0f, SmallScene::kHeight / 2.0f}), ToPixel(kRed)));
}

TEST_F(SceneRendererTest, BuildingsCoverTheStreetAndASeeThroughOneLetsItShow) {
    small.AddStreets({40.0f, 0.0f, 40.0f}, kStreet);
    engine::Renderer& building = small.AddBuilding({-3.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 2.0f}, kBuilding);
    Draw();
    // The building covers x -4 to -2, so its middle is sampled at -3, and x 3 shows open street.
    const engine::Vector2 inside = Projected({-3.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(At(inside), ToPixel(kBuilding)));
    EXPECT_TRUE(Near(At(Projected({3.0f, 0.0f, 0.0f})), ToPixel(kStreet)));

    building.material()->shader(*engine::Shader::Find("Transparent/Diffuse"));
    Draw();
    const Pixel seeThrough = At(inside);
    // Seen through, the pixel must be clearly neither of the two colours, hence the wider
    // tolerance of 20.
    EXPECT_FALSE(Near(seeThrough, ToPixel(kBuilding), 20));
    EXPECT_FALSE(Near(seeThrough, ToPixel(kStreet), 20));
    EXPECT_GT(seeThrough.r, ToPixel(kStreet).r);  // a tint of the building over the street
}

TEST_F(SceneRendererTest, AnInactiveCharacterIsNotDrawn) {
    // Only the parent is switched off, while the renderer is on its child, so this also covers
    // hiding through the parent.
    small.AddCharacter({0.0f, 0.0f, 0.0f}, kRed).SetActive(false);
    Draw();

    EXPECT_TRUE(Near(At(Projected({0.0f, 0.0f, 0.0f})), ToPixel(SceneRenderer::kBackground)));
}

TEST_F(SceneRendererTest, ANameIsWrittenOverItsFigureOnly) {
    small.AddCharacter({0.0f, 0.0f, 0.0f}, kRed, 2.0f);
    const NameTag tag{{0.0f, 0.0f, 0.0f}, 2.0f, "Kim", false};
    Draw(std::span(&tag, 1));

    const engine::Vector2 centre = Projected({0.0f, 0.0f, 0.0f});
    // The figure's radius in pixels: the base radius times the character's scale of 2 times the
    // pixels per world unit. It gives the figure's upper and lower edges.
    const float radius =
        SceneRenderer::kFigureRadius * 2.0f * TopDownView(*engine::Camera::main(), 120, 160).scale();
    int lit = 0;
    // Searches the 14 rows just above the figure for bright letters. Asking for green as well as
    // red keeps the red body from being counted.
    for (int y = static_cast<int>(centre.y - radius) - 14; y < static_cast<int>(centre.y - radius); ++y) {
        for (int x = static_cast<int>(centre.x) - 15; x < static_cast<int>(centre.x) + 15; ++x)
            lit += small.image.At(x, y).r > 200 && small.image.At(x, y).g > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 10);
    // Eight pixels below the figure the whole row must be background; only the y of this point is
    // used.
    EXPECT_EQ(DrawnWidthAcross({0.0f, centre.y + radius + 8.0f}), 0);
}

TEST_F(SceneRendererTest, TheFramesDebugLinesAreDrawnOverTheBuildings) {
    // Debug lines are shared by the whole program, not held by the scene, so they are cleared
    // before and after; otherwise they could show up in another test.
    engine::DebugDraw::Clear();
    small.AddBuilding({0.0f, 0.0f, 0.0f}, {4.0f, 5.0f, 4.0f}, kBuilding);
    engine::DebugDraw::DrawLine({-3.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}, kRed);
    // Far beyond the picture at both ends: only the part across it is drawn.
    engine::DebugDraw::DrawLine({-1e6f, 0.0f, 3.0f}, {1e6f, 0.0f, 3.0f}, kRed);
    Draw();
    engine::DebugDraw::Clear();

    // The building spans x -2 to 2 and the line x -3 to 3, so the middle sample lies over the
    // building and the outer two beside it.
    for (const float x : {-2.5f, 0.0f, 2.5f})
        EXPECT_TRUE(Near(At(Projected({x, 0.0f, 0.0f})), ToPixel(kRed))) << x;
    // A point on the building but off the line, then one past the line's end, show that the line
    // stays thin and stops where it should.
    EXPECT_TRUE(Near(At(Projected({0.0f, 0.0f, 1.0f})), ToPixel(kBuilding)));
    EXPECT_TRUE(Near(At(Projected({4.0f, 0.0f, 0.0f})), ToPixel(SceneRenderer::kBackground)));
    // This row lies outside the building, which ends at z 2, and must be red from edge to edge.
    const int row = static_cast<int>(Projected({0.0f, 0.0f, 3.0f}).y);
    for (int x = 0; x < SmallScene::kWidth; ++x)
        EXPECT_TRUE(Near(small.image.At(x, row), ToPixel(kRed))) << x;
}

TEST_F(SceneRendererTest, WithoutACameraOnlyTheBackgroundIsDrawn) {
    small.AddCharacter({0.0f, 0.0f, 0.0f}, kRed);
    // The character stands at the origin, which the camera would show in the middle of the
    // picture, so the sample there would be red if anything were drawn.
    small.camera->SetActive(false);
    Draw();

    EXPECT_TRUE(Near(At({SmallScene::kWidth / 2.0f, SmallScene::kHeight / 2.0f}),
                     ToPixel(SceneRenderer::kBackground)));
}

}  // namespace
}  // namespace render
