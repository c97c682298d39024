/*
 * Builds the exception that the generated `SetX` throws before it creates anything, so a refused
 * call adds no entity to the context.
 */
#include "game/ecs/UniqueComponentAccessors.h"

#include <string>

#include "platform/ecs/EcsError.h"

namespace crowd {

void ThrowUniqueComponentTaken(const ecs::ContextBase& context, std::string_view name,
                               std::string_view accessorStem, std::string_view recordName) {
    // With name `Player` and stem `player`, the hint speaks of `playerEntity` and
    // `context.ReplacePlayer()`.
    throw ecs::EcsError("Could not set " + std::string(name) + "!\n" + context.ToString() +
                            " already has an entity with " + std::string(recordName) + "!",
                        "You should check if the context already has a " + std::string(accessorStem) +
                            "Entity before setting it or use context.Replace" + std::string(name) + "().");
}

}  // namespace crowd
