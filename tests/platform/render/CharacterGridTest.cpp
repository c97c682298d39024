#include "platform/render/CharacterGrid.h"

#include <gtest/gtest.h>

#include "platform/engine/UserInterface.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/render/InterfaceRenderer.h"
#include "platform/render/SceneRenderer.h"
#include "tests/platform/render/RenderTestSupport.h"

namespace render {
namespace {

TEST(CharacterGridTest, TheSceneReadsAsCharacters) {
    test_support::SmallScene small;
    small.AddStreets({40.0f, 0.0f, 40.0f}, {0.3f, 0.3f, 0.3f, 1.0f});
    small.AddBuilding({-4.0f, 0.0f, 0.0f}, {2.0f, 5.0f, 2.0f}, {0.8f, 0.7f, 0.5f, 1.0f});
    small.AddCharacter({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 1.0f});
    small.AddCharacter({4.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f, 1.0f});
    CharacterGrid grid(40, 21);
    SceneRenderer renderer;
    const NameTag tag{{0.0f, 0.0f, 0.0f}, 1.0f, "Ann\x1b[2J", true};
    renderer.Draw(grid, std::span(&tag, 1));

    EXPECT_EQ(grid.At(20, 10).glyph, U'@');  // the player's own leader, in the middle
    EXPECT_EQ(grid.At(20, 10).foreground.g > 200, true);
    EXPECT_NE(grid.RowText(9).find("Ann[2J"), std::string::npos);  // the escape character is left out
    const std::string middle = grid.RowText(10);
    const std::size_t building = middle.find('#');
    const std::size_t other = middle.find_first_of("oO");
    ASSERT_NE(building, std::string::npos);
    ASSERT_NE(other, std::string::npos);
    EXPECT_LT(building, 20u);  // west of the leader
    EXPECT_GT(other, 20u);
    EXPECT_EQ(grid.At(static_cast<int>(other), 10).foreground, (Pixel{0, 0, 255, 255}));
}

// The in-match display of a phone's canvas (1080 x 1920 units) over a city of buildings, in a
// terminal of 80 x 24 with four lines printed under the map: the clock and the kills on the top
// line, then the leaderboard, whose rows are only 70 units apart, less than a row of the grid.
TEST(CharacterGridTest, TheInMatchDisplayStaysLegibleInASmallTerminal) {
    test_support::SmallScene small;
    small.AddBuilding({0.0f, 0.0f, 0.0f}, {200.0f, 5.0f, 200.0f}, {0.8f, 0.7f, 0.5f, 1.0f});
    engine::SceneObject& display = small.scene.CreateObject("MatchDisplay");
    display.AddComponent<engine::Canvas>();
    display.AddComponent<engine::RectTransform>().size({1080.0f, 1920.0f});
    const auto addLabel = [&](const char* text, engine::Vector2 at, engine::Vector2 size) {
        engine::SceneObject& label = small.scene.CreateObject(text, &display);
        label.transform().localPosition({at.x, at.y, 0.0f});
        label.AddComponent<engine::RectTransform>().size(size);
        label.AddComponent<engine::TextLabel>().text(text);
    };
    addLabel("01:15", {0.0f, 860.0f}, {300.0f, 100.0f});
    addLabel("Kills", {-450.0f, 860.0f}, {140.0f, 100.0f});
    addLabel("0", {-330.0f, 860.0f}, {100.0f, 100.0f});
    const char* const names[] = {"Bilal", "Hugo", "Ann", "Tomas"};
    for (int row = 0; row < 4; ++row) {
        const float y = 745.0f - 70.0f * static_cast<float>(row);
        addLabel(("#" + std::to_string(row + 1)).c_str(), {140.0f, y}, {80.0f, 60.0f});
        addLabel(names[row], {320.0f, y}, {260.0f, 60.0f});
        addLabel(("x" + std::to_string(9 - row)).c_str(), {480.0f, y}, {80.0f, 60.0f});
    }
    CharacterGrid grid(80, 20);
    SceneRenderer scene;
    scene.Draw(grid, {});
    InterfaceRenderer interface;
    interface.Draw(grid);

    const std::string top = grid.RowText(1);
    EXPECT_NE(top.find(" Kills "), std::string::npos) << top;
    EXPECT_NE(top.find(" 0 "), std::string::npos) << top;
    EXPECT_NE(top.find(" 01:15 "), std::string::npos) << top;
    int lastRow = 1;
    for (int place = 0; place < 4; ++place) {
        int found = -1;
        for (int row = 0; row < grid.height() && found < 0; ++row)
            if (grid.RowText(row).find(names[place]) != std::string::npos)
                found = row;
        ASSERT_GT(found, lastRow) << names[place] << " on a row of its own, below the one before";
        const std::string text = grid.RowText(found);
        const std::size_t number = text.find("#" + std::to_string(place + 1) + " ");
        const std::size_t count = text.find(" x" + std::to_string(9 - place) + " ");
        ASSERT_NE(number, std::string::npos) << text;
        ASSERT_NE(count, std::string::npos) << text;
        // From its number to its count, the row stands on the plain backdrop, free of the hatching.
        for (std::size_t column = number - 1; column <= count + 3; ++column)
            EXPECT_EQ(grid.At(static_cast<int>(column), found).background, CharacterGrid::kTextBackdrop)
                << text << " at " << column;
        lastRow = found;
    }
}

TEST(CharacterGridTest, ComposesTerminalOutputFromTheTopLeftCorner) {
    CharacterGrid grid(3, 2);
    grid.Clear({0.0f, 0.0f, 0.0f, 1.0f});
    grid.Write(0, 1, "hé", {255, 0, 0, 255});
    std::string out;
    grid.Compose(out);

    EXPECT_EQ(out.rfind("\x1b[H", 0), 0u);
    EXPECT_NE(out.find("\x1b[38;2;255;0;0m"), std::string::npos);
    EXPECT_NE(out.find("h\xC3\xA9"), std::string::npos);
    EXPECT_EQ(out.find('\n'), out.find("\r\n") + 1);  // one line break, between the two rows
}

}  // namespace
}  // namespace render
