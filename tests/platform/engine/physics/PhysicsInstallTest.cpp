#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Physics.h"

namespace engine {
namespace {

std::vector<std::string> trace;

class ContactLog : public Component {
public:
    void OnTriggerEnter(Collider& other) override {
        trace.push_back(sceneObject().name() + " enter " + other.sceneObject().name());
    }
};

// A scene file with three bodies, of which the first and the third overlap on layers that it keeps
// apart, run by an engine with the contact step installed.
TEST(PhysicsInstallTest, SceneFilesMakeCollidersAndTheirLayerMatrixRulesTheContactStep) {
    EngineSettings settings;
    settings.assetsFolder = std::filesystem::path(CROWD_SOURCE_DIR) / "tests/platform/engine/physics/assets";
    Engine engine(settings);
    engine.componentTypes().Register<ContactLog>("ContactLog");
    Scene& scene = engine.scenes().LoadScene("Contacts");
    EXPECT_FLOAT_EQ(scene.Find("Player")->GetComponent<Collider>()->radius(), 1.0f);
    EXPECT_FLOAT_EQ(scene.Find("Rival")->GetComponent<Collider>()->radius(), 0.5f);
    EXPECT_FLOAT_EQ(scene.Find("Walker")->GetComponent<Collider>()->worldRadius(), 1.0f);

    trace.clear();
    engine.RunFrame();
    EXPECT_EQ(trace, (std::vector<std::string>{"Player enter Walker", "Walker enter Player"}));
}

}  // namespace
}  // namespace engine
