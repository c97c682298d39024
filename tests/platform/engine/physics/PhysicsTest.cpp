#include "platform/engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/contracts/Contract.h"
#include "platform/engine/Console.h"
#include "platform/engine/Scene.h"
#include "platform/engine/physics/ActiveColliders.h"
#include "platform/engine/physics/Collider.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// A script that writes what it hears as "<its tag> enter|exit <other object>".
class ContactLog : public Component {
public:
    ContactLog(Trace& trace, std::string tag) : _trace(&trace), _tag(std::move(tag)) {}

    void OnTriggerEnter(Collider& other) override { Write("enter", other); }
    void OnTriggerExit(Collider& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider& other) {
        _trace->push_back(_tag + " " + what + " " + other.sceneObject().name());
    }

    Trace* _trace;
    std::string _tag;
};

class PhysicsTest : public ::testing::Test {
protected:
    PhysicsTest() { _scene->FinishLoading(); }

    // A collider of radius 1 at (x, 0, z) with one contact log tagged with its name.
    SceneObject& Body(const std::string& name, float x, float z, int layer = 0) {
        SceneObject& object = _scene->CreateObject(name);
        object.layer(layer);
        object.transform().position({x, 0.0f, z});
        object.AddComponent<Collider>().radius(1.0f);
        object.AddComponent<ContactLog>(trace, name);
        return object;
    }

    Trace Step() {
        trace.clear();
        Physics::Step(layers);
        return trace;
    }

    LayerMatrix layers;
    Trace trace;
    std::unique_ptr<Scene> _scene = std::make_unique<Scene>("Contacts");
};

TEST_F(PhysicsTest, ReportsEndsBeforeBeginningsInActivationOrderToBothObjects) {
    SceneObject& a = Body("A", 0, 0);
    SceneObject& b = Body("B", 10, 0);
    SceneObject& c = Body("C", 1.5f, 0);
    // A second script on B, after one that is switched off and hears nothing.
    b.AddComponent<ContactLog>(trace, "B2").enabled(false);
    b.AddComponent<ContactLog>(trace, "B3");

    EXPECT_EQ(Step(), (Trace{"A enter C", "C enter A"}));
    EXPECT_EQ(Step(), Trace{});  // a lasting contact is not reported again

    // B arrives at A and C while C leaves A: the end comes first, then (A, B) before (B, C).
    c.transform().position({2.5f, 0.0f, 0.0f});
    b.transform().position({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(Step(), (Trace{"A exit C", "C exit A", "A enter B", "B enter A", "B3 enter A", "B enter C",
                             "B3 enter C", "C enter B"}));
    (void)a;
}

TEST_F(PhysicsTest, OnlyLayersThatMeetMakeContacts) {
    Body("Player", 0, 0, 13);
    Body("Walker", 0.5f, 0, 21);
    Body("Follower", 1.0f, 0, 13);
    layers.Set(13, 13, false);
    layers.Set(13, 21, false);
    EXPECT_EQ(Step(), Trace{});

    layers.Set(13, 21, true);
    EXPECT_EQ(Step(), (Trace{"Player enter Walker", "Walker enter Player", "Walker enter Follower",
                             "Follower enter Walker"}));
}

TEST_F(PhysicsTest, TheWorldRadiusGrowsWithTheObjectsScale) {
    SceneObject& big = Body("Big", 0, 0);
    Body("Small", 3.0f, 0);
    EXPECT_EQ(Step(), Trace{});
    big.transform().localScale(2.5f);  // radius 2.5 + 1 reaches 3
    EXPECT_EQ(Step(), (Trace{"Big enter Small", "Small enter Big"}));
    EXPECT_FLOAT_EQ(big.GetComponent<Collider>()->worldRadius(), 2.5f);
}

TEST_F(PhysicsTest, DeactivationEndsContactsAtTheNextStepAndInactiveObjectsMakeNone) {
    SceneObject& a = Body("A", 0, 0);
    SceneObject& b = Body("B", 1, 0);
    Step();

    a.SetActive(false);
    EXPECT_EQ(Step(), (Trace{"A exit B", "B exit A"}));
    EXPECT_EQ(Step(), Trace{});

    // Back on: a new contact; B's collider switched off alone ends it as well.
    a.SetActive(true);
    EXPECT_EQ(Step(), (Trace{"B enter A", "A enter B"}));
    b.GetComponent<Collider>()->enabled(false);
    EXPECT_EQ(Step(), (Trace{"B exit A", "A exit B"}));

    // Switched off and on again between two steps: the old contact ends and a new one begins.
    b.GetComponent<Collider>()->enabled(true);
    Step();
    a.SetActive(false);
    a.SetActive(true);
    EXPECT_EQ(Step(), (Trace{"A exit B", "B exit A", "B enter A", "A enter B"}));
}

TEST_F(PhysicsTest, ADestroyedColliderEndsItsContactsAtOnce) {
    SceneObject& a = Body("A", 0, 0);
    Body("B", 1, 0);
    Body("C", 0, 1);
    Step();

    a.Destroy();
    trace.clear();
    _scene->DestroyPending();
    EXPECT_EQ(trace, (Trace{"B exit A", "C exit A"}));
    EXPECT_EQ(Step(), Trace{});

    // Unloading tells no one, and the colliders are gone from the step.
    _scene->Unload();
    EXPECT_EQ(trace, Trace{});
    _scene.reset();
    EXPECT_EQ(Step(), Trace{});
}

class ThrowingScript : public Component {
public:
    void OnTriggerEnter(Collider&) override { throw std::runtime_error("broken script"); }
};

class ConsoleCapture : public IConsoleSink {
public:
    ConsoleCapture() : _previous(Console::SetSink(this)) {}
    ~ConsoleCapture() override { Console::SetSink(_previous); }
    void Write(ConsoleLevel level, std::string_view line) override {
        if (level == ConsoleLevel::Error)
            errors.emplace_back(line);
    }
    std::vector<std::string> errors;

private:
    IConsoleSink* _previous;
};

TEST_F(PhysicsTest, AScriptThatThrowsIsLoggedAndTheOthersAreStillTold) {
    ConsoleCapture console;
    SceneObject& a = _scene->CreateObject("A");
    a.AddComponent<Collider>();
    a.AddComponent<ThrowingScript>();
    a.AddComponent<ContactLog>(trace, "A");
    Body("B", 0.5f, 0);
    EXPECT_EQ(Step(), (Trace{"A enter B", "B enter A"}));
    ASSERT_EQ(console.errors.size(), 1u);
    EXPECT_NE(console.errors[0].find("broken script"), std::string::npos);
}

// Scripts that handle one kind of report and keep the engine's empty handler of the other.
class EnterOnlyLog : public Component {
public:
    explicit EnterOnlyLog(Trace& trace) : _trace(&trace) {}
    void OnTriggerEnter(Collider& other) override {
        _trace->push_back("enter-only " + other.sceneObject().name());
    }

private:
    Trace* _trace;
};

class ExitOnlyLog : public Component {
public:
    explicit ExitOnlyLog(Trace& trace) : _trace(&trace) {}
    void OnTriggerExit(Collider& other) override {
        _trace->push_back("exit-only " + other.sceneObject().name());
    }

private:
    Trace* _trace;
};

class DeafScript : public Component {};

TEST_F(PhysicsTest, TheScriptsThatHandleAReportHearItEveryTimeAlsoWhenTheListBeforeThemShrinks) {
    SceneObject& a = _scene->CreateObject("A");
    a.AddComponent<Collider>().radius(1.0f);
    Component& deaf = a.AddComponent<DeafScript>();
    a.AddComponent<ExitOnlyLog>(trace);
    a.AddComponent<EnterOnlyLog>(trace);
    SceneObject& b = _scene->CreateObject("B");
    b.AddComponent<Collider>().radius(1.0f);
    const auto meetAndPart = [&] {
        b.transform().position({1.5f, 0.0f, 0.0f});
        EXPECT_EQ(Step(), Trace{"enter-only B"});
        b.transform().position({5.0f, 0.0f, 0.0f});
        EXPECT_EQ(Step(), Trace{"exit-only B"});
    };
    // The second time round the engine skips the handlers it found empty the first time.
    meetAndPart();
    meetAndPart();
    // A script that goes moves the later ones down the list; they still hear.
    deaf.Destroy();
    _scene->DestroyPending();
    meetAndPart();
    meetAndPart();
}

// A walk of colliders that meet and part, run twice from a fresh scene.
Trace RunScenario() {
    Trace trace;
    Scene scene("Walk");
    scene.FinishLoading();
    std::vector<SceneObject*> bodies;
    for (int i = 0; i < 30; ++i) {
        SceneObject& object = scene.CreateObject("Body" + std::to_string(i));
        object.transform().position(
            {static_cast<float>(i % 6) * 1.7f, 0.0f, static_cast<float>(i / 6) * 1.7f});
        object.AddComponent<Collider>().radius(0.6f + 0.05f * static_cast<float>(i % 4));
        object.AddComponent<ContactLog>(trace, object.name());
        bodies.push_back(&object);
    }
    for (int frame = 0; frame < 40; ++frame) {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const float sway = static_cast<float>((frame * 7 + static_cast<int>(i) * 3) % 11) - 5.0f;
            Transform& transform = bodies[i]->transform();
            transform.position(transform.position() + Vector3(0.05f * sway, 0.0f, -0.03f * sway));
        }
        bodies[static_cast<std::size_t>(frame) % bodies.size()]->SetActive(frame % 3 != 0);
        trace.push_back("frame " + std::to_string(frame));
        Physics::Step(LayerMatrix{});
    }
    return trace;
}

// Discs at several heights and layers under a ray cast from above them.
class PhysicsRaycastTest : public PhysicsTest {
protected:
    PhysicsRaycastTest() {
        Disc("Ground", {0, 0, 0}, 10.0f, 0);
        Disc("Roof", {4, 6, 0}, 1.0f, 3);
        Disc("Sign", {4, 6, 0}, 1.0f, 5);  // the same disc on another layer, active later
        Disc("Big", {-5, 3, 0}, 0.5f, 3).transform().localScale(4.0f);
        Disc("Off", {0, 8, 4}, 1.0f, 3).GetComponent<Collider>()->enabled(false);
    }

    SceneObject& Disc(const std::string& name, const Vector3& position, float radius, int layer) {
        SceneObject& object = _scene->CreateObject(name);
        object.layer(layer);
        object.transform().position(position);
        object.AddComponent<Collider>().radius(radius);
        return object;
    }
};

TEST_F(PhysicsRaycastTest, ARayHitsTheNearestDiscOfItsLayersWithinItsLength) {
    constexpr LayerMask kRoofs = 1u << 3;
    constexpr Vector3 kDown{0, -1, 0};
    const struct {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float distance;
        LayerMask layers;
        const char* hit;  // nullptr: none
        Vector3 point;
    } cases[] = {
        {"onto the roof above the ground", {4, 10, 0.5f}, kDown, 100, kAllLayers, "Roof", {4, 6, 0.5f}},
        {"past the roof's edge", {5.5f, 10, 0}, kDown, 100, kAllLayers, "Ground", {5.5f, 0, 0}},
        {"the ground left out", {0, 10, 0}, kDown, 100, kRoofs, nullptr, {}},
        {"the roof's layer only", {4, 10, 0}, kDown, 100, 1u << 5, "Sign", {4, 6, 0}},
        {"too short for the roof", {4, 10, 0}, kDown, 3.9f, kAllLayers, nullptr, {}},
        {"just long enough", {4, 10, 0}, kDown, 4.0f, kAllLayers, "Roof", {4, 6, 0}},
        {"the radius scaled", {-6.9f, 10, 0}, kDown, 100, kRoofs, "Big", {-6.9f, 3, 0}},
        {"not to a switched-off collider", {0, 10, 4}, kDown, 100, kRoofs, nullptr, {}},
        {"upwards from below", {4, -1, 0}, {0, 1, 0}, 100, kAllLayers, "Ground", {4, 0, 0}},
        {"away from everything", {4, 10, 0}, {0, 1, 0}, 100, kAllLayers, nullptr, {}},
        {"aslant, not normalised", {0, 12, 0}, {4, -6, 0}, 100, kRoofs, "Roof", {4, 6, 0}},
        {"along the ground plane", {-20, 0, 0}, {1, 0, 0}, 100, kAllLayers, nullptr, {}},
        {"from the disc's own height", {1, 0, 1}, kDown, 100, kAllLayers, "Ground", {1, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RayHit> hit = Physics::Raycast(c.origin, c.direction, c.distance, c.layers);
        if (c.hit == nullptr) {
            EXPECT_FALSE(hit.has_value());
            continue;
        }
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->collider->sceneObject().name(), c.hit);
        EXPECT_NEAR(Distance(hit->point, c.point), 0.0f, 1e-4f);
        EXPECT_NEAR(hit->distance, Distance(c.origin, c.point), 1e-4f);
    }
}

// A collider listed a second time would keep its place with a later activation, and the contacts
// read from the rows would no longer come out sorted.
using PhysicsDeathTest = PhysicsTest;
TEST_F(PhysicsDeathTest, AColliderIsListedOnce) {
    if (!contracts::kEnabled)
        GTEST_SKIP() << "contracts are compiled out in this build";
    SceneObject& object = Body("A", 0.0f, 0.0f);
    Collider& collider = *object.GetComponent<Collider>();
    ActiveColliders rows;
    ActiveListSlot slot;
    rows.Add(collider, slot, object, 1.0f, 1);
    EXPECT_DEATH(rows.Add(collider, slot, object, 1.0f, 2), "broken rule: listed: a collider is listed once");
}

TEST(PhysicsDeterminismTest, TwoRunsGiveTheSameTrace) {
    const Trace first = RunScenario();
    const Trace second = RunScenario();
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine
