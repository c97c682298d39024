#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ecs/CharViewType.h"
#include "game/ecs/ViewConfItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {
class ComponentTypes;
class SceneObject;
}  // namespace engine

namespace crowd {

// Test failures name the skin type.
inline void PrintTo(CharViewType type, std::ostream* out) {
    *out << CharViewTypeName(type);
}

}  // namespace crowd

// Stand-ins for the game's scene scripts, registered under the game's type names with readers of
// the same editor fields, so that the game's data can be loaded and checked before the real
// classes exist. Every reader checks that its references resolve to the expected kind of part.
namespace crowd::test_support {

// A view component: one scene script of a view's list, which puts one or more engine parts or
// values into the entity its view is bound to, replacing what the entity holds or adding to it.
class ViewComponentStandIn : public engine::Component {
public:
    // The names of the entity components it writes ("Transform", "CameraOffset", ...).
    const std::vector<std::string_view>& puts() const { return _puts; }
    // False for an add-style component, which fails on an entity that already has the part.
    bool replaces() const { return _replaces; }
    // The scene object of the engine part it hands over; nullptr for a component of values.
    const engine::SceneObject* partObject() const { return _partObject; }
    void partObject(const engine::SceneObject* value) { _partObject = value; }

protected:
    ViewComponentStandIn(std::vector<std::string_view> puts, bool replaces)
        : _puts(std::move(puts)), _replaces(replaces) {}

private:
    std::vector<std::string_view> _puts;
    bool _replaces;
    const engine::SceneObject* _partObject = nullptr;
};

// A view component that hands one engine part of its character to the entity: a transform (by
// its object) or a component.
template <class Part>
class PartViewComponentStandIn final : public ViewComponentStandIn {
public:
    explicit PartViewComponentStandIn(std::vector<std::string_view> puts)
        : ViewComponentStandIn(std::move(puts), true) {}

    Part* part = nullptr;
};

class CharViewConfigViewComponentStandIn final : public ViewComponentStandIn {
public:
    CharViewConfigViewComponentStandIn() : ViewComponentStandIn({"CharViewConfig"}, true) {}
    std::vector<ViewConfItem> viewItems;
};

class ViewTypeViewComponentStandIn final : public ViewComponentStandIn {
public:
    ViewTypeViewComponentStandIn() : ViewComponentStandIn({"ViewType"}, true) {}
    CharViewType viewType = CharViewType::Default;
};

class CameraOffsetViewComponentStandIn final : public ViewComponentStandIn {
public:
    CameraOffsetViewComponentStandIn() : ViewComponentStandIn({"CameraOffset"}, false) {}
    float distance = 0.0f;
    float height = 0.0f;
};

// A view: the ordered list of view components run on the entity it is bound to.
class ViewStandIn : public engine::Component {
public:
    std::vector<ViewComponentStandIn*> viewComponents;
};
class CharViewStandIn final : public ViewStandIn {};
class CameraViewStandIn final : public ViewStandIn {};

class GroundPositionMarkerStandIn final : public engine::Component {
public:
    std::string posTag;
};

class RoadPointsStandIn final : public engine::Component {
public:
    std::vector<engine::SceneObject*> points;
};

struct PlayerViewRecord {
    CharViewType viewType = CharViewType::Default;
    engine::SceneObject* object = nullptr;
    engine::Color color{0.0f};
    std::string icon;
    bool isRewardForQuest = false;
    std::string questId;
};

class PlayerCharViewsStandIn final : public engine::Component {
public:
    std::vector<PlayerViewRecord> playerViews;
};

class UnlinkerStandIn final : public engine::Component {};

// Registers every stand-in under the game's type name.
void RegisterGameSceneStandIns(engine::ComponentTypes& types);

}  // namespace crowd::test_support
