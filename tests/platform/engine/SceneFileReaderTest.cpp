/*
 * Feeds faulty scenes to the reader and checks that each fault comes back as a DataError naming
 * the place. Reading has two steps: Parse turns a file into JSON, and ReadScene checks that JSON
 * and builds the objects. Most tests skip the first step and hand ReadScene text parsed on the
 * spot; the last two call Parse on real files. A table of small scenes covers the single faults,
 * and separate tests cover deep nesting and a fault in a material that the scene refers to.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneFileReader.h"
#include "tests/TestNames.h"
#include "tests/game/shell/services/TemporaryFolder.h"
#include "tests/platform/engine/EngineTestSupport.h"
#include "tests/platform/engine/StandInScripts.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// One row of the table: a scene with a single fault and the error expected for it. The object and
// field are compared as a whole, the problem as a part of the message.
struct BadFile {
    const char* text;
    // The path from the root, such as A/B for a child. It is objects[0] while the object has no
    // valid name, and empty when the fault lies outside any object.
    const char* object;
    // The key at fault, led by the component type and any list index, as in
    // StandInView._items[0].Type. Before the type is accepted the component goes by its index, as
    // in components[0].type. A fault in the component as a whole gives the type alone.
    const char* field;
    const char* problem;
};

// Each file is wrong in one place; the error names the object and the field.
const BadFile kBadFiles[] = {
    {R"([])", "", "", "a scene file is a JSON object"},
    {R"({"object": []})", "", "object", "unknown key"},
    {R"({"objects": {}})", "", "objects", "expected an array"},
    {R"({"objects": [{"layer": 1}]})", "objects[0]", "name", "non-empty name"},
    {R"({"objects": [{"name": "a/b"}]})", "objects[0]", "name", "without \"/\""},
    {R"({"objects": [{"name": "A", "colour": 1}]})", "A", "colour", "unknown key"},
    {R"({"objects": [{"name": "A", "layer": 32}]})", "A", "layer", "0 to 31"},
    {R"({"objects": [{"name": "A", "active": "yes"}]})", "A", "active", "true or false"},
    {R"({"objects": [{"name": "A", "position": [1, 2]}]})", "A", "position", "[x, y, z]"},
    // Numbers beyond the float range would read as infinity.
    {R"({"objects": [{"name": "A", "position": [1, 1e39, 0]}]})", "A", "position", "from -3.4e38 to 3.4e38"},
    {R"({"objects": [{"name": "A", "rotation": [0, -1e300, 0]}]})", "A", "rotation",
     "from -3.4e38 to 3.4e38"},
    {R"({"objects": [{"name": "A", "scale": 3.5e38}]})", "A", "scale", "from -3.4e38 to 3.4e38"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_speed": 1e39,
        "_renderer": null, "_target": null, "_items": []}}]}]})",
     "A", "StandInView._speed", "from -3.4e38 to 3.4e38"},
    {R"({"objects": [{"name": "A", "children": [{"name": "B", "scale": "big"}]}]})", "A/B", "scale",
     "a number"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Missing"}]}]})", "A", "components[0].type",
     "no component type named 'Missing'"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "on": true}]}]})", "A",
     "components[0].on", "unknown key"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "fields": {"material": "Blue"}}]}]})",
     "A", "Renderer.material", "no material named 'Blue'"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "fields": {"materiel": "Red"}}]}]})",
     "A", "Renderer.materiel", "unknown field"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_renderer": null,
        "_target": null, "_items": []}}]}]})",
     "A", "StandInView._speed", "missing"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_speed": 1,
        "_renderer": {"object": "A", "component": "Renderer"}, "_target": null, "_items": []}}]}]})",
     "A", "StandInView._renderer", "has no Renderer"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_speed": 1,
        "_renderer": null, "_target": {"object": "B"}, "_items": []}}]}]})",
     "A", "StandInView._target", "no object at 'B'"},
    {R"({"objects": [{"name": "B"}, {"name": "B"}, {"name": "A", "components": [{"type": "StandInView", "fields":
        {"_speed": 1, "_renderer": null, "_target": {"object": "B"}, "_items": []}}]}]})",
     "A", "StandInView._target", "more than one object at 'B'"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_speed": 1,
        "_renderer": null, "_target": "A", "_items": []}}]}]})",
     "A", "StandInView._target", "{\"object\": \"path\"}"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Renderer"}, {"type": "StandInView", "fields": {
        "_speed": 1, "_renderer": {"object": "A", "component": "Renderer"}, "_target": null,
        "_items": [{"Type": 1.5, "Objects": [], "Material": null}]}}]}]})",
     "A", "StandInView._items[0].Type", "32-bit integer"},
    {R"({"objects": [{"name": "A", "components": [{"type": "StandInView", "fields": {"_speed": 1,
        "_renderer": null, "_target": null, "_items": [{"Type": 1, "Objects": [], "Material": null,
        "Extra": 2}]}}]}]})",
     "A", "StandInView._items[0].Extra", "unknown field"},
    {R"({"objects": [{"name": "A", "layer": 4294967297}]})", "A", "layer", "0 to 31"},
    {R"({"objects": [{"name": "A", "components": [{"type": "Renderer"}, {"type": "StandInView", "fields": {
        "_speed": 1, "_renderer": null, "_target": null,
        "_items": [{"Type": 18446744073709551615, "Objects": [], "Material": null}]}}]}]})",
     "A", "StandInView._items[0].Type", "32-bit integer"},
    {R"({"objects": [], "layerMatrix": {"ignore": [[13, 40]]}})", "", "layerMatrix.ignore", "layers 0..31"},
    {R"({"objects": [], "layerMatrix": {"ignore": [[13, 4294967309]]}})", "", "layerMatrix.ignore",
     "layers 0..31"},
    {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "StandInChecked",
        "fields": {"count": 0}}]}]}]})",
     "A/B", "StandInChecked", "count must be at least 1"},
};

// Also serves the TEST_F tests below, which need the engine and the registered types. Those have
// no parameter, so they must not call GetParam.
class SceneFileReaderTest : public ::testing::TestWithParam<BadFile> {
protected:
    SceneFileReaderTest() { test_support::RegisterStandIns(engine.componentTypes()); }

    Engine engine{test_support::TestSettings()};
};

// Some rows hold numbers that look valid once cut to 32 bits: layer 4294967297 is 2^32 + 1 and
// would become 1, and 4294967309 would become 13. Likewise 18446744073709551615 would turn into
// -1. The range must therefore be checked before the number is narrowed.
TEST_P(SceneFileReaderTest, RefusesBadDataNamingFileObjectAndField) {
    const BadFile& bad = GetParam();
    try {
        // The JSON comes from the row, and the path is what error.file() has to give back. A row
        // must be well-formed JSON, because an exception from the parse call here is not a
        // DataError and would escape the handler.
        SceneFileReader("scenes/Bad.json", engine.resources()).ReadScene(nlohmann::json::parse(bad.text));
        FAIL() << "accepted " << bad.text;
    } catch (const DataError& error) {
        EXPECT_EQ(error.file(), "scenes/Bad.json");
        EXPECT_EQ(error.object(), bad.object);
        EXPECT_EQ(error.field(), bad.field);
        EXPECT_THAT(error.what(), HasSubstr(bad.problem));
    }
}

// GoogleTest needs a distinct name for each row, and the two rows with a bad layer agree in
// object, field and problem, so those three alone would not do. The extra parentheses keep the
// commas between the template arguments from splitting the macro's arguments.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SceneFileReaderTest, ::testing::ValuesIn(kBadFiles),
    (test_names::ByIndexAndFields<&BadFile::object, &BadFile::field, &BadFile::problem>{}));

// Builds a scene whose one root has `depth` - 1 generations of children below it.
std::string NestedScene(int depth) {
    std::string text = R"({"objects": [)";
    // Opens all levels first and closes them afterwards. Depth 2 gives {"objects": [{"name": "L",
    // "children": [{"name": "L", "children": []}]}]}, so the root counts as level 1.
    for (int level = 1; level <= depth; ++level)
        text += R"({"name": "L", "children": [)";
    for (int level = 1; level <= depth; ++level)
        text += "]}";
    return text + "]}";
}

TEST_F(SceneFileReaderTest, ObjectsNestedBeyondTheLimitAreRefusedWithoutExhaustingTheStack) {
    // Exactly the limit is still accepted and one level more is not, which pins the boundary from
    // both sides. A level adds an object and an array, so the 64 levels make 2 + 2 * 64 = 130
    // levels of JSON, within the 256 that Parse allows.
    EXPECT_NO_THROW(SceneFileReader("scenes/Deep.json", engine.resources())
                        .ReadScene(nlohmann::json::parse(NestedScene(SceneFileReader::kMaxObjectDepth))));
    // 20000 levels are some 40000 levels of JSON. The reader has to check the depth on its way
    // down; a check after building the whole tree would come too late for the stack.
    for (int depth : {SceneFileReader::kMaxObjectDepth + 1, 20000}) {
        try {
            SceneFileReader("scenes/Deep.json", engine.resources())
                .ReadScene(nlohmann::json::parse(NestedScene(depth)));
            ADD_FAILURE() << "accepted a depth of " << depth;
        } catch (const DataError& error) {
            EXPECT_EQ(error.field(), "children");
            EXPECT_THAT(error.what(), HasSubstr("nested deeper than 64 levels"));
        }
    }
}

TEST_F(SceneFileReaderTest, AFaultInAMaterialThatTheSceneNamesIsReportedInTheMaterialsFile) {
    try {
        // The scene itself is well formed; the fault lies in the file of the material it names.
        // The error must keep that file instead of blaming scenes/Bad.json, unlike an unknown
        // material, which is a fault of the scene and is reported at the object.
        SceneFileReader("scenes/Bad.json", engine.resources())
            .ReadScene(nlohmann::json::parse(
                R"({"objects": [{"name": "A", "components": [{"type": "Renderer", "fields": {"material":
                    "HugeColour"}}]}]})"));
        FAIL() << "accepted a colour beyond a double";
    } catch (const DataError& error) {
        EXPECT_THAT(error.file(), HasSubstr("materials/HugeColour.json"));
        EXPECT_THAT(error.what(), HasSubstr("number overflow"));
    }
}

// The name doubles as the file name in the temporary folder. The text is a std::string because one
// case is put together at run time.
struct BadJson {
    const char* name;
    std::string text;
    const char* problem;
};

TEST(SceneFileReaderParseTest, EveryFaultOfTheJsonLibraryBecomesAnErrorNamingTheFile) {
    crowd::test_support::TemporaryFolder folder;
    // 1e309 is beyond a double, so it already fails in Parse, whereas the 1e39 of the table fits a
    // double and is refused later, when it is to become a float. The brackets of the second case
    // are balanced, which leaves the depth as its one fault.
    const BadJson bad[] = {
        {"BeyondADouble", R"({"objects": [], "scale": 1e309})", "number overflow"},
        {"TooDeep", std::string(100000, '[') + std::string(100000, ']'), "nested deeper than 256 levels"}};
    for (const BadJson& file : bad) {
        const std::filesystem::path path = folder.Write(std::string(file.name) + ".json", file.text);
        try {
            SceneFileReader::Parse(path);
            ADD_FAILURE() << file.name << " was accepted";
        } catch (const DataError& error) {
            // The whole path as given to Parse, not just the file name.
            EXPECT_EQ(error.file(), path.string());
            EXPECT_THAT(error.what(), HasSubstr(file.problem)) << file.name;
        }
    }
}

TEST(SceneFileReaderParseTest, RefusesFilesThatAreNotJson) {
    const auto broken = test_support::TestAssets() / "scenes/Broken.json";
    try {
        SceneFileReader::Parse(broken);
        FAIL();
    } catch (const DataError& error) {
        EXPECT_EQ(error.file(), broken.string());
        EXPECT_THAT(error.what(), HasSubstr("not valid JSON"));
    }
    // A file that does not exist is a DataError as well, whereas Resources answers an unknown name
    // with null.
    EXPECT_THROW(SceneFileReader::Parse(test_support::TestAssets() / "scenes/None.json"), DataError);
}

}  // namespace
}  // namespace engine
