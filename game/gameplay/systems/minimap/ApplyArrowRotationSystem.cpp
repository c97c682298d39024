/*
 * Copies the rotation of the single map target into the Game context on each pass. When there is
 * no target, the last arrow rotation stays in place.
 */
#include "game/gameplay/systems/minimap/ApplyArrowRotationSystem.h"

#include "game/shell/logging/LogManager.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("ApplyArrowRotationSystem");
    return log;
}

}  // namespace

ApplyArrowRotationSystem::ApplyArrowRotationSystem(Contexts& contexts)
    : _gameContext(contexts.game()),
      _targetGroup(
          _gameContext.GetGroup(GameMatcher::AllOf({GameMatcher::MapTarget(), GameMatcher::Rotation()}))) {}

void ApplyArrowRotationSystem::Execute() {
    const int count = _targetGroup.count();
    if (count == 0)
        return;
    // This must come before GetSingleEntity, which raises on several members and ends the pass.
    if (count > 1)
        Log().ErrF("More then one map target found. Current count: {0}", {count});
    _gameContext.ReplaceArrowRotation(_targetGroup.GetSingleEntity()->rotation()->Value);
}

}  // namespace crowd
