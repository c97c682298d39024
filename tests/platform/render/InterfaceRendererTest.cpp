/*
 * Checks what the interface renderer paints into a 120 x 160 image and which button or field it
 * reports at a point. The fixture gives each test a fresh scene holding one canvas and a label; a
 * test adds parts, draws, then samples pixels or asks by point. The renderer is handed only the
 * target, so it finds the canvases through the engine. Parts are placed from their parent's centre
 * with y up, while pixels and queried points count from the top left with y down.
 */
#include "platform/render/InterfaceRenderer.h"

#include <gtest/gtest.h>

#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace render {
namespace {

using test_support::Near;
using test_support::SmallScene;

constexpr Pixel kBlack{0, 0, 0, 255};

// A screen of the small scene's size in interface units (one unit a pixel), with one label.
class InterfaceRendererTest : public ::testing::Test {
protected:
    // `screen` has to be set before the label is made, because AddPart uses it as the parent of
    // each new part.
    InterfaceRendererTest() {
        screen = &small.scene.CreateObject("Screen");
        screen->AddComponent<engine::Canvas>();
        screen->AddComponent<engine::RectTransform>().size({SmallScene::kWidth, SmallScene::kHeight});
        label = &AddPart("Title", {0.0f, 40.0f}, {80.0f, 30.0f}).AddComponent<engine::TextLabel>();
        label->text("Go");
    }

    // `position` is the offset of the part's centre from the screen's centre: {0, -40} lands at
    // pixel (60 + 0, 80 + 40) = (60, 120).
    engine::SceneObject& AddPart(const char* name, engine::Vector2 position, engine::Vector2 size) {
        engine::SceneObject& part = small.scene.CreateObject(name, screen);
        part.transform().localPosition({position.x, position.y, 0.0f});
        part.AddComponent<engine::RectTransform>().size(size);
        return part;
    }

    // The image is cleared first because a test may draw several times; a part hidden in between
    // would otherwise still show from the earlier picture.
    void Draw() {
        small.image.Clear(kBlack);
        interface.Draw(small.target);
    }

    // How many pixels of the image are lit (not black) inside and outside `rect`.
    std::pair<int, int> LitInsideAndOutside(const ScreenRect& rect) const {
        int inside = 0, outside = 0;
        for (int y = 0; y < SmallScene::kHeight; ++y) {
            for (int x = 0; x < SmallScene::kWidth; ++x) {
                // Anything within 10 of black in red, green and blue counts as unlit. Lit pixels
                // are placed by their middle, so column 20 is tested at 20.5, inside a rectangle
                // that starts at 20.
                if (Near(small.image.At(x, y), kBlack, 10))
                    continue;
                (rect.Contains({x + 0.5f, y + 0.5f}) ? inside : outside) += 1;
            }
        }
        return {inside, outside};
    }

    SmallScene small;
    InterfaceRenderer interface;
    engine::SceneObject* screen = nullptr;
    engine::TextLabel* label = nullptr;
};

// The label's centre is 40 units above the screen's centre (y up): its rectangle is (20, 25) to (100, 55).
constexpr ScreenRect kTitleRect{20.0f, 25.0f, 80.0f, 30.0f};

TEST_F(InterfaceRendererTest, ALabelsTextIsDrawnInsideItsRectangleInItsColour) {
    label->color({1.0f, 0.0f, 0.0f, 1.0f});
    Draw();

    const auto [inside, outside] = LitInsideAndOutside(kTitleRect);
    EXPECT_GT(inside, 30);
    EXPECT_EQ(outside, 0);
    // One pixel close to full red is enough, since pixels at the edge of a letter may be a mix of
    // red and the black behind.
    bool red = false;
    for (int y = 25; y < 55; ++y)
        for (int x = 20; x < 100; ++x)
            red = red || Near(small.image.At(x, y), {255, 0, 0, 255}, 4);
    EXPECT_TRUE(red);
}

TEST_F(InterfaceRendererTest, ACanvasAtAlphaZeroDrawsNothing) {
    AddPart("Panel", {0.0f, 0.0f}, {60.0f, 60.0f}).AddComponent<engine::Image>();
    auto& group = screen->AddComponent<engine::CanvasGroup>();
    group.alpha(0.0f);
    Draw();
    EXPECT_EQ(LitInsideAndOutside(kTitleRect), (std::pair{0, 0}));

    // The group sits on the screen, so its alpha reaches the panel below it: 255 * 0.5 is about
    // 128. The panel covers rows 50 to 109 and the label ends at row 54, so the middle pixel (60,
    // 80) shows the panel alone.
    group.alpha(0.5f);
    Draw();
    const Pixel half = small.image.At(SmallScene::kWidth / 2, SmallScene::kHeight / 2);
    EXPECT_NEAR(half.r, 128, 3);  // the white panel at half opacity over black
}

TEST_F(InterfaceRendererTest, AHiddenCanvasIsNotDrawnAndAHigherSortingOrderDrawsOnTop) {
    engine::SceneObject& over = small.scene.CreateObject("Over");
    over.AddComponent<engine::RectTransform>().size({SmallScene::kWidth, SmallScene::kHeight});
    auto& overCanvas = over.AddComponent<engine::Canvas>();
    engine::SceneObject& cover = small.scene.CreateObject("Cover", &over);
    cover.AddComponent<engine::Image>();  // no rectangle: the whole canvas
    label->color({1.0f, 0.0f, 0.0f, 1.0f});
    // Low green stands for red here, which works only while the white cover fills the image: a
    // bare black pixel has no green either and would be counted too.
    auto redPixels = [this] {
        int red = 0;
        for (int y = 0; y < SmallScene::kHeight; ++y)
            for (int x = 0; x < SmallScene::kWidth; ++x)
                red += small.image.At(x, y).g < 128 ? 1 : 0;
        return red;
    };
    // The screen's canvas keeps its default order, so -1 puts the cover behind it and 1 puts the
    // cover in front.
    overCanvas.sortingOrder(-1);
    Draw();
    EXPECT_GT(redPixels(), 10);  // the label over the white cover

    overCanvas.sortingOrder(1);
    Draw();
    EXPECT_EQ(redPixels(), 0);
    // Both canvases have to be off for a black image; with the cover alone hidden, the label would
    // show again.
    over.SetActive(false);
    screen->SetActive(false);
    Draw();
    EXPECT_EQ(LitInsideAndOutside(kTitleRect), (std::pair{0, 0}));
}

TEST_F(InterfaceRendererTest, AClickFindsTheTopmostButtonOrFieldDrawnThere) {
    auto& button = AddPart("Start", {0.0f, -40.0f}, {60.0f, 20.0f}).AddComponent<engine::Button>();
    button.action("StartGame");
    auto& field = AddPart("Name", {0.0f, 0.0f}, {100.0f, 20.0f}).AddComponent<engine::TextInputField>();
    Draw();

    // In pixels the field spans x 10 to 110 and y 70 to 90, the button x 30 to 90 and y 110 to
    // 130. The button's -40 with y up therefore becomes +40 in the queried point, and the centre
    // belongs to the field, where asking for a button gives null.
    const engine::Vector2 centre{SmallScene::kWidth / 2.0f, SmallScene::kHeight / 2.0f};
    EXPECT_EQ(interface.ButtonAt(centre + engine::Vector2(0.0f, 40.0f)), &button);
    EXPECT_EQ(interface.FieldAt(centre), &field);
    EXPECT_EQ(interface.ButtonAt(centre), nullptr);
    EXPECT_EQ(interface.ButtonAt({2.0f, 2.0f}), nullptr);
}

TEST_F(InterfaceRendererTest, APanelInFrontTakesAClickForItsButtonOrKeepsItFromWhatLiesUnder) {
    engine::SceneObject& start = AddPart("Start", {0.0f, -40.0f}, {60.0f, 20.0f});
    auto& button = start.AddComponent<engine::Button>();
    button.action("StartGame");
    engine::SceneObject& mark = small.scene.CreateObject("Mark", &start);  // an image on the button
    mark.AddComponent<engine::RectTransform>().size({20.0f, 20.0f});
    mark.AddComponent<engine::Image>().sprite({"Mark"});
    engine::SceneObject& dialog = small.scene.CreateObject("Dialog");
    dialog.AddComponent<engine::Canvas>().sortingOrder(1);
    dialog.AddComponent<engine::RectTransform>().size({SmallScene::kWidth, SmallScene::kHeight});
    engine::SceneObject& shade = small.scene.CreateObject("Shade", &dialog);
    shade.AddComponent<engine::RectTransform>().size({SmallScene::kWidth, SmallScene::kHeight / 2.0f});
    // A quarter of the height is 40, so the shade spans rows 80 to 160 and covers the whole button
    // at rows 110 to 130.
    shade.transform().localPosition({0.0f, -SmallScene::kHeight / 4.0f, 0.0f});  // the lower half
    shade.AddComponent<engine::Image>().sprite({"Shade"});
    const engine::Vector2 centre{SmallScene::kWidth / 2.0f, SmallScene::kHeight / 2.0f};
    // The point (85, 120) is on the button, which ends at x 90, but beside the mark, which ends at
    // x 70.
    const engine::Vector2 onTheButtonsSide = centre + engine::Vector2(25.0f, 40.0f);

    dialog.SetActive(false);
    Draw();
    EXPECT_EQ(interface.ButtonAt(centre + engine::Vector2(0.0f, 40.0f)), &button) << "through its image";
    EXPECT_EQ(interface.ButtonAt(onTheButtonsSide), &button);
    // The scene is drawn again before asking, so that the dialog is part of the picture. The shade
    // has no button of its own or above it, so the click ends there.
    dialog.SetActive(true);
    Draw();
    EXPECT_EQ(interface.ButtonAt(onTheButtonsSide), nullptr) << "the shade covers it";
}

TEST_F(InterfaceRendererTest, ARectangleWithItsPivotOnTheLeftEndGrowsFromThatEnd) {
    engine::SceneObject& bar = AddPart("Bar", {0.0f, 0.0f}, {100.0f, 10.0f});
    bar.AddComponent<engine::Image>().sprite({"Back"});
    engine::SceneObject& fill = small.scene.CreateObject("Fill", &bar);
    // Half the bar's width to the left is pixel 60 - 50 = 10. With the pivot at x 0 the fill runs
    // from there to 50, so column 48 is inside it and column 52 shows the bar.
    fill.transform().localPosition({-50.0f, 0.0f, 0.0f});
    auto& rect = fill.AddComponent<engine::RectTransform>();
    rect.size({40.0f, 10.0f});
    rect.pivot({0.0f, 0.5f});
    fill.AddComponent<engine::Image>().sprite({"Fill"});
    Draw();

    // The bar spans x 10 to 110 on the row y 80; the fill covers its first 40 pixels.
    const Pixel left = small.image.At(11, 80);
    EXPECT_EQ(small.image.At(48, 80), left);
    EXPECT_NE(small.image.At(52, 80), left);
    EXPECT_EQ(small.image.At(52, 80), small.image.At(108, 80));

    rect.pivot({0.0f, 1.0f});  // now hanging from its top edge, at the bar's middle
    Draw();
    // The fill now spans rows 80 to 90 instead of 75 to 85: row 82 keeps its colour, while row 78
    // shows the bar behind.
    EXPECT_EQ(small.image.At(11, 82), left);
    EXPECT_NE(small.image.At(11, 78), left);
}

TEST_F(InterfaceRendererTest, AButtonShowsItsOwnImageAsItsFace) {
    AddPart("Picture", {-30.0f, 0.0f}, {40.0f, 40.0f}).AddComponent<engine::Image>().sprite({"Skin"});
    engine::SceneObject& cell = AddPart("Cell", {30.0f, 0.0f}, {40.0f, 40.0f});
    cell.AddComponent<engine::Image>().sprite({"Skin"});
    cell.AddComponent<engine::Button>().action("Pick");
    Draw();

    const Pixel face = small.image.At(90, 80);
    EXPECT_TRUE(Near(face, small.image.At(30, 80), 16));  // a translucent face over its rim
    EXPECT_FALSE(Near(face, {33, 107, 217, 255}, 16));    // not the blue of a plain button
    // The cell starts at x 70, so column 71 lies on its rim, which must be darker than the face.
    const Pixel rim = small.image.At(71, 80);
    EXPECT_LT(rim.r + rim.g + rim.b, face.r + face.g + face.b);
}

TEST_F(InterfaceRendererTest, AFocusedFieldShowsItsCaret) {
    auto& field = AddPart("Name", {0.0f, 0.0f}, {100.0f, 24.0f}).AddComponent<engine::TextInputField>();
    Draw();
    const ScreenRect box{10.0f, 68.0f, 100.0f, 24.0f};
    // The loops stay within the field's box because the cleared image around it is black and would
    // count as dark.
    auto darkPixels = [&] {
        int dark = 0;
        for (int y = 68; y < 92; ++y)
            for (int x = 10; x < 110; ++x)
                dark += small.image.At(x, y).r < 100 ? 1 : 0;
        return dark;
    };
    EXPECT_EQ(darkPixels(), 0);  // an empty field: a light panel
    // Focus is all that changes between the two draws, so dark pixels that appear now come from
    // it.
    field.ActivateInputField();
    Draw();
    EXPECT_GT(darkPixels(), 5);
    EXPECT_TRUE(box.Contains({60.0f, 80.0f}));
}

}  // namespace
}  // namespace render
