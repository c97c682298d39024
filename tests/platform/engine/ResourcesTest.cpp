/*
 * Loads texts, JSON data and materials by name from the test assets and checks the three possible
 * outcomes: a pointer, null when there is no such resource, or a DataError for a forbidden name or
 * a bad material. The tests reach the loader through the engine that the fixture builds.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/engine/DataError.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Material.h"
#include "tests/platform/engine/EngineTestSupport.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class ResourcesTest : public ::testing::Test {
protected:
    Engine engine{test_support::TestSettings()};
    Resources& resources = engine.resources();
};

TEST_F(ResourcesTest, LoadsTextAndDataByName) {
    const std::string* names = resources.LoadText("names");
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(*names, "Ann\nBob\n");
    EXPECT_EQ(resources.LoadText("names"), names);  // kept after the first load
    const nlohmann::json* settings = resources.LoadData("Settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ((*settings)["PlayerCount"], 4);
    EXPECT_EQ(resources.LoadText("Settings"), nullptr);  // a data resource is no text resource
    EXPECT_EQ(resources.LoadData("Missing"), nullptr);
}

TEST_F(ResourcesTest, NamesStayInsideTheAssetsFolder) {
    // The names try parent folders, an absolute path, an empty name, an empty segment, a backslash
    // and a dot segment. Even "./names" is refused, although it would lead to a text that exists:
    // the form of the name decides, and the answer is an exception, not null.
    for (const char* name : {"../secret", "/etc/passwd", "a/../../b", "", "a//b", "a\\b", "./names"}) {
        EXPECT_THROW(resources.LoadText(name), DataError) << name;
    }
}

TEST_F(ResourcesTest, MaterialsHaveAShaderAndAColour) {
    const Material* glass = resources.LoadMaterial("Glass");
    ASSERT_NE(glass, nullptr);
    EXPECT_EQ(glass->shader().name(), "Transparent/Diffuse");
    EXPECT_EQ(glass->color(), (Color{0.5f, 0.5f, 1.0f, 0.25f}));
    EXPECT_EQ(glass->GetColor("_Emission"), (Color{0.0f, 0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(Shader::Find("Diffuse")->isTransparent(), false);
    EXPECT_EQ(Shader::Find("Unlit/Color")->name(), "Unlit/Color");
    // An unknown shader is answered with null, not with an exception.
    EXPECT_EQ(Shader::Find("Toon"), nullptr);
}

struct BadMaterial {
    const char* name;
    // Compared as a whole, while problem needs to be just a part of the message. It is empty when
    // the JSON itself cannot be read, as with HugeColour, since no field is known by then.
    const char* field;
    const char* problem;
};

TEST_F(ResourcesTest, ABadMaterialIsRefusedEveryTimeItIsAskedFor) {
    const BadMaterial bad[] = {{"NoShader", "shader", "missing"},
                               {"NullShader", "shader", "a material needs a shader"},
                               {"HugeColour", "", "number overflow"}};
    for (const BadMaterial& material : bad) {
        // The second attempt shows that a failed load leaves nothing behind that a later call
        // would return as a material.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                resources.LoadMaterial(material.name);
                // Unlike FAIL, this does not leave the test, so the remaining materials are still
                // tried.
                ADD_FAILURE() << material.name << " was accepted";
            } catch (const DataError& error) {
                EXPECT_THAT(error.file(), HasSubstr(std::string("materials/") + material.name + ".json"));
                EXPECT_EQ(error.field(), material.field);
                EXPECT_THAT(error.what(), HasSubstr(material.problem));
            }
        }
    }
}

}  // namespace
}  // namespace engine
