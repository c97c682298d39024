#pragma once

#include "game/ecs/ComponentsLookup.h"
#include "game/ecs/ContextMatchers.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/Entity.h"

namespace crowd {

// The Actions context has no components; the root creates it with the others.
using ActionsComponentsLookup = EmptyComponentsLookup;

class ActionsEntity final : public ecs::Entity {
public:
    using Entity::Entity;
};

struct ActionsMatcher : MatcherCombinators {};

class ActionsContext final : public ecs::Context<ActionsEntity> {
public:
    ActionsContext();
};

}  // namespace crowd
