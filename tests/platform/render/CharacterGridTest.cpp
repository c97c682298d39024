#include "platform/render/CharacterGrid.h"

#include <gtest/gtest.h>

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
