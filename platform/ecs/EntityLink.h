#pragma once

namespace ecs {

class Entity;

// The link from a scene object to the entity it shows. A linked entity is retained by the link
// until it is unlinked, so it cannot be reused while a scene object still points at it.
class EntityLink {
public:
    EntityLink() = default;
    EntityLink(const EntityLink&) = delete;
    EntityLink& operator=(const EntityLink&) = delete;
    ~EntityLink();

    // Raises ecs::EcsError when the link already holds an entity.
    void Link(Entity& entity);
    // Raises ecs::EcsError when the link holds no entity.
    void Unlink();

    Entity* entity() const { return _entity; }
    bool isLinked() const { return _entity != nullptr; }

private:
    Entity* _entity = nullptr;
};

}  // namespace ecs
