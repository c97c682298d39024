/*
 * Gathers the leaders' names, counts and flags into one list at game over and fires it as a
 * signal. The collected entities are ignored, so a batch gives one signal however many marks it
 * holds.
 */
#include "game/gameplay/systems/match/CollectFinalScoreSystem.h"

#include <algorithm>

#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

CollectFinalScoreSystem::CollectFinalScoreSystem(Contexts& contexts, const GeneralSettings& settings,
                                                 signals::SignalBus& signalBus)
    : ReactiveSystem(contexts.game(), {GameMatcher::GameOver().Added()}),
      _players(contexts.game().GetGroup(GameMatcher::CrowdLeader())),
      _signalBus(signalBus) {
    // A negative player count would turn into a huge unsigned size, so it is raised to 0 first.
    _playerData.reserve(static_cast<std::size_t>(std::max(settings.PlayerCount, 0)));
}

void CollectFinalScoreSystem::Execute(const std::vector<GameEntity*>&) {
    // Drops the rows of the previous match but keeps the storage.
    _playerData.clear();
    for (GameEntity* leader : _players) {
        _playerData.push_back(PlayerData{
            .Name = leader->name()->Name,
            // A leader gets its counter in the pass after its creation; until then it has no followers.
            .Score = leader->hasFollowersCounter() ? leader->followersCounter()->Value : 0,
            .IsPlayer = leader->isPlayer(),
            .IsKilled = leader->isKilled(),
        });
    }
    _signalBus.Fire(OnFinalScoreSignal{.PlayerData = _playerData});
}

}  // namespace crowd
