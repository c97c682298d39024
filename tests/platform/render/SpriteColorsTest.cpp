/*
 * Writes sprite tables into a temporary assets folder and checks the colours loaded from them. A
 * listed sprite gets its table colour, an unlisted one gets a stable colour of its own, and a
 * malformed table is refused with an error naming file and field. The bad tables run as parameters
 * over the same fixture, through the same Load helper.
 */
#include "platform/render/SpriteColors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"
#include "tests/TestNames.h"

namespace render {
namespace {

using ::testing::HasSubstr;

// An assets folder of the test's own, removed afterwards, whose sprite table the test writes.
class SpriteColorsTest : public ::testing::Test {
protected:
    SpriteColorsTest() { std::filesystem::create_directories(folder / "resources"); }
    ~SpriteColorsTest() override { std::filesystem::remove_all(folder); }

    SpriteColors Load(const std::string& table) {
        // The stream is a temporary, closed at the end of this statement, so the table is fully on
        // disk before it is loaded.
        std::ofstream(folder / "resources" / "Sprites.json") << table;
        return SpriteColors::Load(resources);
    }

    static std::filesystem::path NewFolder() {
        // mkdtemp replaces the X's in place, so it needs a writable buffer; the pointer it returns
        // leads into this string and is turned into a path before the string goes.
        std::string pattern = (std::filesystem::temp_directory_path() / "crowd-sprites-XXXXXX").string();
        return ::mkdtemp(pattern.data());
    }

    // Has to stay above the resources, which are constructed from it.
    std::filesystem::path folder = NewFolder();
    engine::ComponentTypes types;
    engine::Resources resources{folder, types};
};

TEST_F(SpriteColorsTest, AListedSpriteHasItsColourAndOthersOneOfTheirOwn) {
    const SpriteColors colors = Load(
        R"({"Sprites": [{"Name": "Fill", "Color": [0, 1, 0]}, {"Name": "Shade", "Color": [0, 0, 0, 0.5]}]})");
    // Three components leave the alpha at 1; a fourth sets it, as for "Shade".
    EXPECT_EQ(colors.Of({"Fill"}), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(colors.Of({"Shade"}), (engine::Color{0, 0, 0, 0.5f}));
    EXPECT_EQ(colors.Of({""}), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(colors.Of({"Coin"}), colors.Of({"Coin"}));
    EXPECT_NE(colors.Of({"Coin"}), colors.Of({"Chest"}));
}

TEST_F(SpriteColorsTest, WithoutATableEverySpriteHasAColourOfItsOwn) {
    // No table has been written here, and the result has to match a default-constructed object.
    const SpriteColors colors = SpriteColors::Load(resources);
    EXPECT_EQ(colors.Of({"Fill"}), SpriteColors{}.Of({"Fill"}));
    EXPECT_EQ(colors.Of({""}), (engine::Color{1, 1, 1, 1}));
}

struct BadTable {
    const char* table;
    const char* field;
    const char* problem;
};

class BadSpriteTableTest : public SpriteColorsTest, public ::testing::WithParamInterface<BadTable> {};

// Another kind of exception is not caught here and fails the test as well.
TEST_P(BadSpriteTableTest, IsRefusedNamingTheFileAndField) {
    try {
        Load(GetParam().table);
        FAIL() << "accepted " << GetParam().table;
    } catch (const engine::DataError& error) {
        EXPECT_THAT(error.file(), HasSubstr("Sprites.json"));
        EXPECT_THAT(error.field(), HasSubstr(GetParam().field));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BadSpriteTableTest,
    ::testing::Values(
        BadTable{R"({"Sprites": [{"Name": "A", "Color": [1.5, 0, 0]}]})", "Color", "from 0 to 1"},
        BadTable{R"({"Sprites": [{"Name": "A", "Color": [0, 0, 0, -1]}]})", "Color", "from 0 to 1"},
        BadTable{R"({"Sprites": [{"Name": "A", "Color": [0, 0]}]})", "Color", "[r, g, b]"},
        BadTable{R"({"Sprites": [{"Name": "A", "Color": [0, 0, 0]}, {"Name": "A", "Color": [1, 1, 1]}]})",
                 "Name", "already listed"},
        BadTable{R"({"Sprites": [{"Color": [0, 0, 0]}]})", "Name", "missing"},
        BadTable{R"({"Sprites": {}})", "Sprites", ""}),
    (test_names::ByIndexAndFields<&BadTable::field, &BadTable::problem>{}));

}  // namespace
}  // namespace render
