/*
 * Registers each view script under its scene-file name, together with a reader that turns editor
 * fields into the script's members. Small helpers read one kind of value and report a missing or
 * unknown one through Fail, which the code after them relies on not to return. Readers of lists
 * build whole vectors from nested records and hand them over in one call. The readers only fill
 * the scripts; entities receive the values later, when Initialize runs.
 */
#include "game/gameplay/views/ViewScripts.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "game/gameplay/views/AggressiveViewComponent.h"
#include "game/gameplay/views/AnimalSettingsViewComponent.h"
#include "game/gameplay/views/CharView.h"
#include "game/gameplay/views/CharViewConfigViewComponent.h"
#include "game/gameplay/views/ChickenViewComponent.h"
#include "game/gameplay/views/IView.h"
#include "game/gameplay/views/MapMarkerViewComponent.h"
#include "game/gameplay/views/MaterialViewComponent.h"
#include "game/gameplay/views/NotPositionableViewComponent.h"
#include "game/gameplay/views/PartViewComponents.h"
#include "game/gameplay/views/PlayerCombatSettingsViewComponent.h"
#include "game/gameplay/views/RendererViewComponent.h"
#include "game/gameplay/views/RigidbodyViewComponent.h"
#include "game/gameplay/views/Unlinker.h"
#include "game/gameplay/views/ViewTypeViewComponent.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/navigation/NavigationAgent.h"
#include "platform/engine/physics/Collider.h"

namespace crowd {
namespace {

using engine::FieldReader;

// Adds the null check that ReadComponent leaves to its caller, so a script registered through it
// never has to test its part. T must be given explicitly, since it appears only in the result.
template <class T>
T* RequireComponent(const FieldReader& fields, std::string_view field) {
    T* component = fields.ReadComponent<T>(field);
    if (component == nullptr)
        fields.Fail(field, "a reference is required");
    return component;
}

// A view component whose one editor field names an engine part, which `set` hands to the script.
template <class Script, class Part>
void RegisterPartReference(engine::ComponentTypes& types, std::string name, std::string_view field,
                           void (Script::*set)(Part*)) {
    // The lambda keeps `field` as a view, not as a copy of the text, so the characters must
    // outlive the registered reader. The callers here pass string literals, which live as long as
    // the program.
    types.Register<Script>(std::move(name), [field, set](Script& script, const FieldReader& fields) {
        (script.*set)(RequireComponent<Part>(fields, field));
    });
}

engine::SceneObject& RequireObject(const FieldReader& fields, std::string_view field) {
    engine::SceneObject* object = fields.ReadObject(field);
    if (object == nullptr)
        fields.Fail(field, "a reference is required");
    // Returning a reference tells callers that no null test is needed; the dereference is valid
    // only because Fail does not come back for a null object.
    return *object;
}

// Skin types are read by name, so scene files do not depend on the numeric values of CharViewType.
// An unknown name goes to Fail with the field it came from.
CharViewType ReadViewType(const FieldReader& fields, std::string_view field) {
    const auto type = CharViewTypeFromName(fields.ReadString(field));
    if (!type)
        fields.Fail(field, R"(expected the name of a skin type ("Default", "Barsa", ...))");
    return *type;
}

// A record script whose fields are all numbers: each editor field is named as in the record's row.
template <class Script>
void RegisterNumberRecord(engine::ComponentTypes& types, std::string name) {
    types.Register<Script>(std::move(name), [](Script& script, const FieldReader& fields) {
        // Names and tied fields both follow the record's own field order, and that shared order is
        // the only thing that pairs them.
        static constexpr auto names = accessors::FieldNames<typename Script::Record>();
        std::apply(
            [&](auto&... field) {
                // The comma fold runs from left to right, so `next` steps in line with the fields:
                // the first field reads names[0], the second names[1], and so on. Each field must
                // accept a float, which is why records with other field types need a reader of
                // their own.
                std::size_t next = 0;
                ((field = fields.ReadFloat(names[next++])), ...);
            },
            script.Settings.Fields());
    });
}

std::vector<ViewConfItem> ReadViewItems(const FieldReader& fields) {
    std::vector<ViewConfItem> items;
    for (const FieldReader& record : fields.ReadRecords("_viewItems")) {
        // The reference from emplace_back holds only until the vector grows again, so each item is
        // filled completely before the next one is added.
        ViewConfItem& item = items.emplace_back();
        item.Type = ReadViewType(record, "Type");
        item.Objects = record.ReadObjects("Objects");
        // Checks the parts one by one, so one empty slot among several objects is refused as well.
        // An empty list gives this loop nothing to refuse.
        for (engine::SceneObject* part : item.Objects) {
            if (part == nullptr)
                record.Fail("Objects", "every body part must be an object");
        }
        item.Material = record.ReadMaterial("Material");
    }
    return items;
}

// Builds the skin list in record order. Errors are reported through `record`, not `fields`, so
// that they concern the entry being read and not the list as a whole.
std::vector<PlayerView> ReadPlayerViews(const FieldReader& fields) {
    std::vector<PlayerView> views;
    for (const FieldReader& record : fields.ReadRecords("_playerViews")) {
        PlayerView& view = views.emplace_back();
        view.ViewType = ReadViewType(record, "ViewType");
        view.Object = &RequireObject(record, "Object");
        // A reference alone is not enough: the object itself must carry a script that implements
        // IView, because that interface is what binds a scene object to an entity.
        if (view.Object->GetComponent<IView>() == nullptr)
            record.Fail("Object", "the skin object carries no view");
        view.Color = record.ReadColor("Color");
        view.Icon = {record.ReadString("Icon")};
        // The quest fields pass a fallback, false and an empty string, while the fields above pass
        // none.
        view.IsRewardForQuest = record.ReadBool("IsRewardForQuest", false);
        view.QuestId = record.ReadString("QuestId", "");
    }
    return views;
}

void RegisterCharacterViews(engine::ComponentTypes& types) {
    types.Register<CharView>("CharView", [](CharView& view, const FieldReader& fields) {
        // The list is typed on AbstractViewComponent. SelfRemovingViewComponent does not derive
        // from it, so the authoring scripts built on that base do not belong in this list.
        auto components = fields.ReadComponents<AbstractViewComponent>("_viewComponents");
        for (AbstractViewComponent* component : components) {
            if (component == nullptr)
                fields.Fail("_viewComponents", "every entry must be a view component");
        }
        // The list is moved away here, so the null check has to come before this call.
        view.viewComponents(std::move(components));
    });
    RegisterPartReference(types, "AnimatorViewComponent", "_animator", &AnimatorViewComponent::part);
    RegisterPartReference(types, "NavMeshAgentViewComponent", "_agent", &NavMeshAgentViewComponent::part);
    // The editor field names a scene object, not a part, so RegisterPartReference does not fit:
    // the reader resolves the object and then takes its transform.
    types.Register<TransformViewComponent>("TransformViewComponent",
                                           [](auto& script, const FieldReader& fields) {
                                               script.part(&RequireObject(fields, "_transform").transform());
                                           });
    types.Register<CharViewConfigViewComponent>(
        "CharViewConfigViewComponent",
        [](auto& script, const FieldReader& fields) { script.viewItems(ReadViewItems(fields)); });
    types.Register<ViewTypeViewComponent>(
        "ViewTypeViewComponent",
        [](auto& script, const FieldReader& fields) { script.viewType(ReadViewType(fields, "_viewType")); });
    RegisterPartReference(types, "MaterialViewComponent", "_renderer", &MaterialViewComponent::renderer);
    RegisterPartReference(types, "ColliderViewComponent", "_collider", &ColliderViewComponent::part);
    types.Register<PlayerCharViews>("PlayerCharViews", [](PlayerCharViews& list, const FieldReader& fields) {
        list.PlayerViews(ReadPlayerViews(fields));
    });
    // This script has no editor fields, so it is registered without a reader.
    types.Register<Unlinker>("Unlinker");
}

void RegisterAuthoringComponents(engine::ComponentTypes& types) {
    types.Register<MapMarkerViewComponent>(
        "MapMarkerViewComponent",
        [](auto& script, const FieldReader& fields) { script.spriteName(fields.ReadString("_spriteName")); });
    types.Register<NotPositionableViewComponent>("NotPositionableViewComponent");
    // `Value` is a public field and not a setter, so the reader assigns it directly;
    // RegisterPartReference needs a pointer to a member function.
    types.Register<RendererViewComponent>(
        "RendererViewComponent", [](auto& script, const FieldReader& fields) {
            script.Value = RequireComponent<engine::Renderer>(fields, "Value");
        });
    types.Register<RigidbodyViewComponent>("RigidbodyViewComponent");
    types.Register<AggressiveViewComponent>(
        "AggressiveViewComponent",
        [](auto& script, const FieldReader& fields) { script.Radius = fields.ReadFloat("Radius"); });
    types.Register<ChickenViewComponent>("ChickenViewComponent", [](auto& script, const FieldReader& fields) {
        script.Radius = fields.ReadFloat("Radius");
    });
    // A record made only of numbers needs just its script type and name here, as its field names
    // come from the record itself.
    RegisterNumberRecord<PlayerCombatSettingsViewComponent>(types, "PlayerCombatSettingsViewComponent");
    RegisterNumberRecord<AnimalSettingsViewComponent>(types, "AnimalSettingsViewComponent");
}

}  // namespace

void RegisterViewScripts(engine::ComponentTypes& types) {
    RegisterCharacterViews(types);
    RegisterAuthoringComponents(types);
}

}  // namespace crowd
