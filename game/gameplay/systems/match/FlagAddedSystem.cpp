/*
 * Builds the collector statically, because the constructor needs it before the base class exists.
 */
#include "game/gameplay/systems/match/FlagAddedSystem.h"

namespace crowd {

std::unique_ptr<ecs::Collector<GameEntity>> FlagAddedSystem::GetTrigger(GameContext& context,
                                                                        const ecs::Matcher& flag) {
    return ecs::CreateCollector(context, {flag.Added()});
}

}  // namespace crowd
