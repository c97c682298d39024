#pragma once

#include "game/ecs/ComponentsLookup.h"
#include "game/ecs/ContextMatchers.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/Entity.h"

namespace crowd {

// The Commands context has no components; the root creates it with the others.
using CommandsComponentsLookup = EmptyComponentsLookup;

class CommandsEntity final : public ecs::Entity {
public:
    using Entity::Entity;
};

struct CommandsMatcher : MatcherCombinators {};

class CommandsContext final : public ecs::Context<CommandsEntity> {
public:
    CommandsContext();
};

}  // namespace crowd
