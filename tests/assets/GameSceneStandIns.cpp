/*
 * Gives the engine a factory and a field reader for each script type that the game's scenes name,
 * so a scene file can be loaded into plain records that tests inspect. While a scene is read, the
 * engine makes a component by its type name and hands it to the reader registered with it, which
 * copies the editor fields into public members. References that must be set pass through one null
 * check and skin names through one conversion; both report a fault through the field reader, which
 * knows where in the file it stands. Registration has to come before the first scene is read.
 */
#include "tests/assets/GameSceneStandIns.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/engine/Animator.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/physics/Collider.h"
#include "tests/game/SceneInstallerStandIns.h"

namespace crowd::test_support {
namespace {

using engine::FieldReader;

// A reference that the game follows without testing it first: null is a fault of the data.
template <class T>
T* Required(T* reference, const FieldReader& fields, std::string_view field) {
    // The result is handed back so that the check can wrap a read inside an assignment or a
    // push_back. Fail ends the read by throwing, so callers never see null.
    if (reference == nullptr)
        fields.Fail(field, "must not be null");
    return reference;
}

CharViewType ReadCharViewType(const FieldReader& fields, std::string_view field) {
    const std::string name = fields.ReadString(field);
    const std::optional<CharViewType> type = CharViewTypeFromName(name);
    // Fail must throw here: the dereference below is valid only when the name was found.
    if (!type)
        fields.Fail(field, "no skin type named '" + name + "'");
    return *type;
}

// Registers a component that hands over a single engine part. The strings in puts are views, so
// the caller must pass text that outlives the registration, such as literals; the field name is
// owned by the reader itself.
template <class Part>
void RegisterPartView(engine::ComponentTypes& types, std::string name, std::string field,
                      std::vector<std::string_view> puts) {
    using StandIn = PartViewComponentStandIn<Part>;
    types.Register(
        std::move(name), [puts = std::move(puts)] { return std::make_unique<StandIn>(puts); },
        [field = std::move(field)](engine::Component& component, const FieldReader& fields) {
            // The cast holds because the factory registered together with this reader makes
            // exactly this type.
            auto& view = static_cast<StandIn&>(component);
            // A scene object is read as an object and is its own partObject; another part is read
            // by its component type and reports the object it sits on. The choice is made at
            // compile time, so each branch is only built for the parts it fits.
            if constexpr (std::is_same_v<Part, engine::SceneObject>) {
                view.part = Required(fields.ReadObject(field), fields, field);
                view.partObject(view.part);
            } else {
                // The null check has to come before the next line, which follows the pointer to
                // its scene object.
                view.part = Required(fields.ReadComponent<Part>(field), fields, field);
                view.partObject(&view.part->sceneObject());
            }
        });
}

// Works for any view class with a viewComponents list, and keeps the order in which the scene
// lists the components.
template <class View>
void RegisterView(engine::ComponentTypes& types, std::string name) {
    types.Register<View>(std::move(name), [](View& view, const FieldReader& fields) {
        for (ViewComponentStandIn* component : fields.ReadComponents<ViewComponentStandIn>("_viewComponents"))
            view.viewComponents.push_back(Required(component, fields, "_viewComponents"));
    });
}

void ReadViewItems(CharViewConfigViewComponentStandIn& config, const FieldReader& fields) {
    // Each record has a reader of its own, so a fault is reported with its position, as in
    // "_viewItems[0].Material".
    for (const FieldReader& item : fields.ReadRecords("_viewItems")) {
        ViewConfItem& read = config.viewItems.emplace_back();
        read.Type = ReadCharViewType(item, "Type");
        // An empty list of objects is accepted; a null entry in it is not.
        for (engine::SceneObject* object : item.ReadObjects("Objects"))
            read.Objects.push_back(Required(object, item, "Objects"));
        read.Material = Required(item.ReadMaterial("Material"), item, "Material");
    }
}

// Icon and QuestId may be empty strings, but the key must be present: QuestId is read even when
// IsRewardForQuest is false.
void ReadPlayerViews(PlayerCharViewsStandIn& views, const FieldReader& fields) {
    for (const FieldReader& entry : fields.ReadRecords("_playerViews")) {
        PlayerViewRecord& read = views.playerViews.emplace_back();
        read.viewType = ReadCharViewType(entry, "ViewType");
        read.object = Required(entry.ReadObject("Object"), entry, "Object");
        read.color = entry.ReadColor("Color");
        read.icon = entry.ReadString("Icon");
        read.isRewardForQuest = entry.ReadBool("IsRewardForQuest");
        read.questId = entry.ReadString("QuestId");
    }
}

}  // namespace

// The names given here must equal the type and field names in the scene files, letter for letter,
// because they are the only link between the data and these classes.
void RegisterGameSceneStandIns(engine::ComponentTypes& types) {
    RegisterSceneInstallerStandIns(types);
    RegisterPartView<engine::SceneObject>(types, "TransformViewComponent", "_transform", {"Transform"});
    RegisterPartView<engine::NavigationAgent>(types, "NavMeshAgentViewComponent", "_agent", {"NavMeshAgent"});
    RegisterPartView<engine::Animator>(types, "AnimatorViewComponent", "_animator", {"Animator"});
    // One renderer serves two entity components, so this entry lists two names for a single part.
    RegisterPartView<engine::Renderer>(types, "MaterialViewComponent", "_renderer", {"Material", "Renderer"});
    RegisterPartView<engine::Collider>(types, "CharTriggerViewComponent", "_collider", {"Collider"});
    types.Register<CharViewConfigViewComponentStandIn>("CharViewConfigViewComponent", &ReadViewItems);
    types.Register<ViewTypeViewComponentStandIn>(
        "ViewTypeViewComponent", [](ViewTypeViewComponentStandIn& component, const FieldReader& fields) {
            component.viewType = ReadCharViewType(fields, "_viewType");
        });
    types.Register<CameraOffsetViewComponentStandIn>(
        "CameraOffsetViewComponent",
        [](CameraOffsetViewComponentStandIn& component, const FieldReader& fields) {
            component.distance = fields.ReadFloat("_distance");
            component.height = fields.ReadFloat("_height");
        });
    RegisterView<CharViewStandIn>(types, "CharView");
    RegisterView<CameraViewStandIn>(types, "CameraView");
    types.Register<GroundPositionMarkerStandIn>(
        "GroundPositionMarker", [](GroundPositionMarkerStandIn& marker, const FieldReader& fields) {
            marker.posTag = fields.ReadString("PosTag");
        });
    types.Register<RoadPointsStandIn>("RoadPoints",
                                      [](RoadPointsStandIn& roadPoints, const FieldReader& fields) {
                                          for (engine::SceneObject* point : fields.ReadObjects("_points"))
                                              roadPoints.points.push_back(Required(point, fields, "_points"));
                                      });
    types.Register<PlayerCharViewsStandIn>("PlayerCharViews", &ReadPlayerViews);
    types.Register<UnlinkerStandIn>("Unlinker");
}

}  // namespace crowd::test_support
