/*
 * Retains the entity on behalf of the link and releases it once, on Unlink or on destruction.
 */
#include "platform/ecs/EntityLink.h"

#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"

namespace ecs {

EntityLink::~EntityLink() {
    if (_entity != nullptr)
        _entity->Release(this);
}

void EntityLink::Link(Entity& entity) {
    if (_entity != nullptr) {
        throw EcsError("EntityLink is already linked to " + _entity->ToString() + "!",
                       "Unlink the scene object before linking it to another entity.");
    }
    // Retained before it is stored, so a Retain that throws leaves the link empty.
    entity.Retain(this);
    _entity = &entity;
}

void EntityLink::Unlink() {
    if (_entity == nullptr) {
        throw EcsError("EntityLink is already unlinked!", "Only a linked scene object can be unlinked.");
    }
    Entity* entity = _entity;
    // Cleared first, so the destructor cannot release the entity a second time.
    _entity = nullptr;
    entity->Release(this);
}

}  // namespace ecs
