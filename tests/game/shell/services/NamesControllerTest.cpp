/*
 * Checks how a text resource becomes a list of bot names and what happens when it yields none.
 * Load writes the text into a temporary assets folder and makes a controller over it. A scripted
 * random service then supplies chosen indices and records the ranges asked for, so the tests can
 * read the whole list through GetRandomName. Error lines are seen through the console capture.
 */
#include "game/shell/services/NamesController.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Resources.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/services/ServiceFakes.h"
#include "tests/game/shell/services/TemporaryFolder.h"

namespace crowd {
namespace {

using test_support::ConsoleCapture;
using test_support::ScriptedRandomService;
using test_support::TemporaryFolder;

class NamesControllerTest : public ::testing::Test {
protected:
    std::unique_ptr<NamesController> Load(std::string_view namesText) {
        // The resource must be on disk before the controller is made from it.
        assets.Write("resources/names.txt", namesText);
        return std::make_unique<NamesController>(random, resources);
    }

    // Draws every index in turn, so the result is the whole name list in its order.
    std::vector<std::string> DrawEach(const NamesController& names, int count) {
        std::vector<std::string> drawn;
        for (int i = 0; i < count; ++i) {
            // One index is queued just before each draw, so draw i returns the name at position i.
            random->ints.push_back(i);
            drawn.push_back(names.GetRandomName());
        }
        return drawn;
    }

    TemporaryFolder assets;
    engine::ComponentTypes componentTypes;
    // Takes the folder and the component types declared above it, so this order of members has to
    // stay.
    engine::Resources resources{assets.path(), componentTypes};
    // Shared with the controller, so that the test can queue indices and read the recorded ranges
    // after the controller is made.
    std::shared_ptr<ScriptedRandomService> random = std::make_shared<ScriptedRandomService>();
    ConsoleCapture console;
};

struct NamesCase {
    const char* name;
    std::string text;
    std::vector<std::string> names;
};

class NamesParsingTest : public NamesControllerTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(NamesParsingTest, KeepsTheNonBlankLinesUntrimmed) {
    const NamesCase& c = GetParam();
    const auto names = Load(c.text);
    const int count = static_cast<int>(c.names.size());

    EXPECT_EQ(DrawEach(*names, count), c.names);
    // Every draw must ask for 0 up to the number of names, upper bound excluded. This also catches
    // extra names that the drawn indices would not reach: "Ann\rBob\r" has to give the range 0 to
    // 2.
    EXPECT_EQ(random->intRanges, (std::vector<std::pair<int, int>>(c.names.size(), {0, count})));
    EXPECT_TRUE(console.lines.empty());
}

// CR, LF and CR LF each end a line, and a line of Unicode spaces counts as blank, while spaces
// around a name stay. ED A0 80 gives three replacement characters, but C3 before "(" gives one and
// keeps the bracket. The limit is 35 units with the emoji counting as two: 33 letters and the
// emoji just fit, whereas after 34 letters it would need 36 and is dropped whole, together with
// the "z" behind it.
INSTANTIATE_TEST_SUITE_P(
    Resources, NamesParsingTest,
    ::testing::Values(
        NamesCase{"MixedLineEnds", "Ann\r\nBob\n\n  \nCy ", {"Ann", "Bob", "Cy "}},
        NamesCase{"CarriageReturnsOnly", "Ann\rBob\r", {"Ann", "Bob"}},
        NamesCase{"LastLineWithoutEnd", "Solo", {"Solo"}},
        NamesCase{"SpacesAroundStay", "  Ann  \n\tBob\t", {"  Ann  ", "\tBob\t"}},
        NamesCase{"UnicodeBlankLinesSkipped", "\u00A0\u3000\n\u2009\r\nZoë\u00A0", {"Zoë\u00A0"}},
        NamesCase{"InnerSpacesStay", "Mary Ann", {"Mary Ann"}},
        NamesCase{"InvalidBytesBecomeReplacementCharacters",
                  "Ann\xFF\n\xC3(\n\xC0\xAF\n\xED\xA0\x80\nZo\xC3",
                  {"Ann\uFFFD", "\uFFFD(", "\uFFFD\uFFFD", "\uFFFD\uFFFD\uFFFD", "Zo\uFFFD"}},
        NamesCase{"LongNamesAreCutToTheNameFormsLimit",
                  std::string(50000, 'a') + "\n" + std::string(33, 'b') + "\U0001F600\n" +
                      std::string(34, 'c') + "\U0001F600z",
                  {std::string(35, 'a'), std::string(33, 'b') + "\U0001F600", std::string(34, 'c')}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NamesControllerTest, ResourceWithoutNamesGivesTheFallbackAndAnErrorLine) {
    const auto names = Load("\r\n \r\n\t\n");

    EXPECT_EQ(names->GetRandomName(), "Bot");
    EXPECT_EQ(names->GetRandomName(), "Bot");
    // With an empty list no random number may be asked for, because there is no valid index to
    // draw.
    EXPECT_TRUE(random->intRanges.empty());
    // Two names were drawn but one line is expected, so the error is not repeated at each draw.
    EXPECT_EQ(console.lines,
              (std::vector<ConsoleCapture::Line>{{engine::ConsoleLevel::Error,
                                                  "[NamesController]: The \"names\" resource is missing or "
                                                  "holds no names; every bot is named \"Bot\""}}));
}

TEST_F(NamesControllerTest, MissingResourceGivesTheFallbackAndAnErrorLine) {
    // Made directly and not through Load, so the temporary folder holds no names resource at all.
    const NamesController names(random, resources);

    EXPECT_EQ(names.GetRandomName(), "Bot");
    EXPECT_EQ(console.lines.size(), 1u);
}

TEST(NamesAssetTest, ShippedNamesAreManyDistinctAndUnpadded) {
    engine::ComponentTypes componentTypes;
    engine::Resources resources(std::filesystem::path(CROWD_SOURCE_DIR) / "assets", componentTypes);
    auto random = std::make_shared<ScriptedRandomService>();
    ConsoleCapture console;
    const NamesController names(random, resources);

    random->ints.push_back(0);
    std::set<std::string> drawn{names.GetRandomName()};
    // The list's size is not exposed, so it is taken from the upper bound that the first draw
    // asked for. That draw used index 0, and the loop goes on from 1 to cover the rest once each.
    const int count = random->intRanges.front().second;
    for (int i = 1; i < count; ++i) {
        random->ints.push_back(i);
        drawn.insert(names.GetRandomName());
    }

    EXPECT_TRUE(console.lines.empty());
    EXPECT_GE(count, 30);
    // The set drops duplicates, so its size equals the count only if all names differ.
    EXPECT_EQ(static_cast<int>(drawn.size()), count);
    for (const std::string& name : drawn) {
        // Stops the test on an empty name, since front and back must not be called on an empty
        // string.
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(name.front() != ' ' && name.back() != ' ') << name;
    }
}

}  // namespace
}  // namespace crowd
