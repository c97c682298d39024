/*
 * Ties the stand-alone scene scripts to scene data in two steps. RegisterSceneScripts pairs type
 * names with readers that pass the fields on through each script's setters; the helpers above it
 * hold the longer readers. InjectSceneScripts then walks a scene and has the container fill the
 * services its scripts hold. Both must come before the scripts start, since some Start methods
 * throw while their service is null. A bad field ends in FieldReader::Fail, and the readers count
 * on that call not returning.
 */
#include "game/gameplay/scripts/SceneScripts.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/gameplay/scripts/AnimalPathFollower.h"
#include "game/gameplay/scripts/AnimalSpawner.h"
#include "game/gameplay/scripts/BuildingTrigger.h"
#include "game/gameplay/scripts/CustomPolygon.h"
#include "game/gameplay/scripts/DirTest.h"
#include "game/gameplay/scripts/ObjectEnabler.h"
#include "game/gameplay/scripts/ResetGameTester.h"
#include "game/gameplay/scripts/RotateWithSpeedView.h"
#include "game/gameplay/scripts/SetMatProp.h"
#include "game/gameplay/scripts/SmoothFollow.h"
#include "game/gameplay/scripts/StaticMapMarker.h"
#include "game/gameplay/scripts/Testcontroller.h"
#include "game/gameplay/scripts/TriggerTest.h"
#include "platform/di/Container.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/FrameClock.h"
#include "platform/engine/LayerMatrix.h"
#include "platform/engine/Scene.h"
#include "platform/engine/UserInterface.h"
#include "platform/engine/navigation/Navigation.h"
#include "platform/engine/physics/Physics.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

using engine::FieldReader;

// The match is exact, so "wire" in lower case is refused, while a field left out reads as "Wire".
// Nothing is returned after the last line, which is why Fail must not come back.
CustomPolygon::GizmoType ReadGizmoType(const FieldReader& fields) {
    constexpr const char* field = "_gizmoType";
    const std::string name = fields.ReadString(field, "Wire");
    if (name == "None")
        return CustomPolygon::GizmoType::None;
    if (name == "Wire")
        return CustomPolygon::GizmoType::Wire;
    if (name == "Solid")
        return CustomPolygon::GizmoType::Solid;
    fields.Fail(field, R"(expected "None", "Wire" or "Solid")");
}

void ReadCustomPolygon(CustomPolygon& polygon, const FieldReader& fields) {
    if (fields.Has("points")) {
        // The list replaces the default triangle instead of adding to it, so an empty list leaves
        // a polygon without points.
        polygon.points.clear();
        // A record may leave out any of its three vectors, which then takes the value of a
        // default-made point.
        const CustomPolygonPoint defaults;
        for (const FieldReader& point : fields.ReadRecords("points")) {
            polygon.points.emplace_back(point.ReadVector3("position", defaults.position),
                                        point.ReadVector3("inTangent", defaults.inTangent),
                                        point.ReadVector3("outTangent", defaults.outTangent));
        }
    }
    polygon.gizmosHeight(fields.ReadFloat("_gizmosHeight", 50.0f));
    polygon.showTriangles(fields.ReadBool("_showTriangles", false));
    polygon.wireTightness(fields.ReadInt("_wireTightness", 10));
    polygon.gizmoColor(fields.ReadColor("_gizmoColor", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    polygon.gizmoType(ReadGizmoType(fields));
}

// The numbers repeat the initial values in SmoothFollow.h. The setters run whether or not a field
// is present, so a default changed only in the header has no effect on scripts read here.
void ReadSmoothFollow(SmoothFollow& follow, const FieldReader& fields) {
    const engine::SceneObject* target = fields.ReadObject("_target");
    if (target == nullptr)
        fields.Fail("_target", "a reference is required");
    // The script keeps this bare pointer without owning the target, and reads through it every
    // frame.
    follow.target(&target->transform());
    follow.distance(fields.ReadFloat("_distance", 10.0f));
    follow.height(fields.ReadFloat("_height", 5.0f));
    follow.heightDamping(fields.ReadFloat("_heightDamping", 2.0f));
    follow.rotationDamping(fields.ReadFloat("_rotationDamping", 3.0f));
    follow.positionDamping(fields.ReadFloat("_positionDamping", 3.0f));
}

// A list of layer numbers; every layer when the field is left out.
engine::LayerMask ReadLayerMask(const FieldReader& fields) {
    constexpr const char* field = "_layerMask";
    if (!fields.Has(field))
        return engine::kAllLayers;
    const nlohmann::json& layers = fields.ReadJson(field);
    if (!layers.is_array())
        fields.Fail(field, "expected a list of layer numbers");
    // An empty list leaves 0, a mask with no layer in it: the opposite of leaving the field out.
    engine::LayerMask mask = 0;
    for (const nlohmann::json& layer : layers) {
        // The type test comes first because get throws a JSON type error on a string or an object.
        // A value written 3.0 is stored as a float and is refused too. The bounds keep the shift
        // below within the known layers.
        if (!layer.is_number_integer() || layer.get<std::int64_t>() < 0 ||
            layer.get<std::int64_t>() >= engine::LayerMatrix::kLayerCount)
            fields.Fail(field, "a layer is a whole number from 0 to 31");
        // Layers 0 and 3 give 1 | 8 = 9; a layer listed twice just sets its bit again.
        mask |= engine::LayerMask{1} << layer.get<int>();
    }
    return mask;
}

// Runs the generic lambda once per type in the pack, from left to right. The null pointer is never
// read: it only carries the type, so that Script can be deduced.
template <class... Scripts>
void InjectEach(const engine::Scene& scene, di::Container& container) {
    const auto inject = [&]<class Script>(Script*) {
        std::vector<Script*> scripts;
        scene.FindComponents(scripts, true);
        for (Script* script : scripts)
            container.Inject(*script);
    };
    (inject(static_cast<Scripts*>(nullptr)), ...);
}

}  // namespace

// Registering a type does not add it to this list. A script that gains injected members must be
// named here as well, or its pointers stay null when it starts.
void InjectSceneScripts(const engine::Scene& scene, di::Container& container) {
    InjectEach<StaticMapMarker, RotateWithSpeedView, ObjectEnabler, DirTest, ResetGameTester, AnimalSpawner,
               SmoothFollow>(scene, container);
}

void RegisterSceneScripts(engine::ComponentTypes& types) {
    types.Register<StaticMapMarker>(
        "StaticMapMarker", [](StaticMapMarker& marker, const FieldReader& fields) {
            marker.spriteName(fields.ReadString("_spriteName"));
            marker.permanentlyVisible(fields.ReadBool("_permanentlyVisible", false));
        });
    types.Register<RotateWithSpeedView>(
        "RotateWithSpeedView", [](RotateWithSpeedView& view, const FieldReader& fields) {
            view.rotateSpeed(fields.ReadVector3("_rotateSpeed", engine::Vector3(0.0f)));
        });
    types.Register<BuildingTrigger>("BuildingTrigger");
    types.Register<ObjectEnabler>("ObjectEnabler", [](ObjectEnabler& enabler, const FieldReader& fields) {
        engine::SceneObject* object = fields.ReadObject("_object");
        if (object == nullptr)
            fields.Fail("_object", "a reference is required");
        enabler.object(object);
        enabler.delay(fields.ReadFloat("_delay", 0.0f));
    });
    types.Register<CustomPolygon>("CustomPolygon", ReadCustomPolygon);
    // The navigation module reads the fields, so the follower shares its field names and defaults
    // with the agent.
    types.Register<AnimalPathFollower>("AnimalPathFollower",
                                       [](AnimalPathFollower& follower, const FieldReader& fields) {
                                           engine::Navigation::ReadAgentFields(follower, fields);
                                       });
    types.Register<DirTest>("DirTest", [](DirTest& test, const FieldReader& fields) {
        auto* arrow = fields.ReadComponent<engine::RectTransform>("_arrow");
        if (arrow == nullptr)
            fields.Fail("_arrow", "a reference is required");
        test.arrow(arrow);
    });
    types.Register<ResetGameTester>("ResetGameTester");
    types.Register<SetMatProp>("SetMatProp");
    types.Register<TriggerTest>("TriggerTest");
    types.Register<AnimalSpawner>("AnimalSpawner");
    types.Register<SmoothFollow>("SmoothFollow", ReadSmoothFollow);
    types.Register<Testcontroller>("Testcontroller",
                                   [](Testcontroller& controller, const FieldReader& fields) {
                                       controller.layerMask(ReadLayerMask(fields));
                                       controller.distance(fields.ReadFloat("_distance", 100.0f));
                                   });
}

}  // namespace crowd
