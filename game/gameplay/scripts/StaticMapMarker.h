#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "game/ecs/Contexts.h"
#include "platform/engine/Component.h"

namespace crowd {

// A minimap marker fixed in the scene. When its object starts, the object is marked static and a
// marker entity is made at the object's world position; when the object is destroyed, the entity
// is flagged `Destroyed`, so that the cleanup step removes it after its listeners heard of it.
// The match reset leaves the entity alone, so it lasts from match to match.
class StaticMapMarker final : public engine::Component {
public:
    static auto Injections() { return std::tuple(&StaticMapMarker::_contexts); }

    void spriteName(std::string value) { _spriteName = std::move(value); }
    void permanentlyVisible(bool value) { _permanentlyVisible = value; }

    // The marker entity, once the object has started.
    GameEntity* entity() const { return _entity; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string _spriteName;
    bool _permanentlyVisible = false;
    std::shared_ptr<Contexts> _contexts;
    GameEntity* _entity = nullptr;
    int _entityCreationIndex = -1;  // tells the entity made here from a later one in its storage
};

}  // namespace crowd
