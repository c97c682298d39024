#include "game/gameplay/systems/match/StartBotsSystem.h"

#include "game/shell/services/IRandomService.h"
#include "platform/engine/navigation/Navigation.h"

namespace crowd {

StartBotsSystem::StartBotsSystem(Contexts& contexts, IRandomService& randomService)
    : ReactiveSystem(contexts.game(), {GameMatcher::StartGame().Added()}),
      _group(contexts.game().GetGroup(GameMatcher::Bot())),
      _randomService(randomService) {}

void StartBotsSystem::Execute(const std::vector<GameEntity*>&) {
    for (GameEntity* bot : _group) {
        const float distance = _randomService.Range(10.0f, 20.0f);
        const engine::Vector3 position = bot->position()->Value;
        const engine::Vector3 wanted = position + _randomService.InsideUnitSphere() * distance;
        // With no walkable point near the wanted one the bot starts where it stands: the walking
        // cycle sends it to a road point at once.
        bot->AddInitialDestination(engine::Navigation::SamplePosition(wanted, distance).value_or(position));
    }
}

}  // namespace crowd
