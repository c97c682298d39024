/*
 * Checks property paths against the schema of the test Screen, with no view model made. A path
 * that fits yields the schema's entry for its last name; one that does not throws a PathError
 * whose message has to quote the path and give the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/binding/PropertyPath.h"
#include "tests/TestNames.h"
#include "tests/platform/binding/BindingTestSupport.h"

namespace binding {
namespace {

using test_support::Screen;
using ::testing::HasSubstr;

TEST(PropertyPathTest, FindsValuesOfTheScreenItsDialogAndItsRows) {
    const ContextSchema& screen = SchemaOf<Screen>();
    // Comparing addresses shows that the schema's own entry is returned, not a copy.
    EXPECT_EQ(&PropertyPath("Title").CheckProperty(screen, typeid(std::string)),
              screen.FindProperty("Title"));
    EXPECT_EQ(PropertyPath("Dialog.IsOpened").CheckProperty(screen, typeid(bool)).name, "IsOpened");
    // The index only selects the row type here, since there is no list whose length could limit
    // it.
    EXPECT_EQ(PropertyPath("Rows[2].Name").CheckProperty(screen, typeid(std::string)).name, "Name");
    EXPECT_EQ(PropertyPath("Rows[0].Pick").CheckCommand(screen).name, "Pick");
    EXPECT_EQ(PropertyPath("Close").CheckCommand(screen).name, "Close");
}

// The problem is a part of the expected message, not the whole of it.
struct BadPath {
    const char* path;
    const char* problem;
};

// Characters count from 1: "Dialog." has seven, so the missing name is reported at 8. Every path
// is checked as a string property, which is why IsActive fails by its type and Close, a command,
// is not found.
const BadPath kBadPaths[] = {
    {"", "expected a property name at character 1"},
    {"Dialog.", "expected a property name at character 8"},
    {"Rows[x].Name", "expected an index in [] after 'Rows'"},
    {"Rows[1", "expected an index in [] after 'Rows'"},
    {"Title-1", "unexpected '-'"},
    {"Subtitle", "names no property of Screen"},
    {"Dialog.Title", "names no property of Dialog"},
    {"Menu.Title", "names no property of Screen ('Menu')"},
    {"Title.Length", "'Title' of Screen is a value, not a view model or a list"},
    {"Rows.Name", "'Rows' is a list: pick an item by [index]"},
    {"Dialog[0].IsOpened", "'Dialog' is not a list"},
    {"IsActive", "the property holds bool, the binding takes string"},
    {"Close", "names no property of Screen"},
};

class BadPathTest : public ::testing::TestWithParam<BadPath> {};

TEST_P(BadPathTest, IsRefusedWithTheReason) {
    try {
        PropertyPath(GetParam().path).CheckProperty(SchemaOf<Screen>(), typeid(std::string));
        FAIL() << "accepted " << GetParam().path;
    } catch (const PathError& error) {
        EXPECT_THAT(error.what(), HasSubstr(std::string("'") + GetParam().path + "'"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().problem));
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, BadPathTest, ::testing::ValuesIn(kBadPaths),
                         test_names::ByFields<&BadPath::path>{});

TEST(PropertyPathTest, ACommandMustBeACommand) {
    // Title exists but is a value, while Row has no Open at all; both are refused alike.
    EXPECT_THROW(PropertyPath("Title").CheckCommand(SchemaOf<Screen>()), PathError);
    EXPECT_THROW(PropertyPath("Rows[0].Open").CheckCommand(SchemaOf<Screen>()), PathError);
}

}  // namespace
}  // namespace binding
