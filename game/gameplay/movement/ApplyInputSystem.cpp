/*
 * Turns the two stick axes into look-at, direction and speed components on the single leader
 * entity. Without a leader a pass does nothing. With both axes at zero it writes no component and
 * only draws the debug line along the cached direction.
 */
#include "game/gameplay/movement/ApplyInputSystem.h"

#include "game/shell/settings/Settings.h"
#include "platform/engine/DebugDraw.h"

namespace crowd {
namespace {

constexpr engine::Color kDebugLineColor{1.0f, 0.0f, 0.0f, 1.0f};

// An axis that has not been made yet is a stick at rest.
template <class AxisComponent>
float ValueOf(const AxisComponent* axis) {
    return axis != nullptr ? axis->Value : 0.0f;
}

}  // namespace

ApplyInputSystem::ApplyInputSystem(Contexts& contexts, const CrowdSettings& crowdSettings)
    : _player(contexts.game().GetGroup(GameMatcher::Player())),
      _inputContext(contexts.input()),
      _crowdSettings(crowdSettings) {}

void ApplyInputSystem::Execute() {
    GameEntity* leader = _player.GetSingleEntity();
    if (leader == nullptr)
        return;
    const float horizontal = ValueOf(_inputContext.horizontalAxis());
    const float vertical = ValueOf(_inputContext.verticalAxis());
    const engine::Vector3 position = leader->position()->Value;
    // There is no dead zone here: one axis a little off zero is enough to steer.
    if (horizontal != 0.0f || vertical != 0.0f) {
        _playerDirCached = {horizontal, 0.0f, vertical};
        // Axes (0.3, 0.4) normalise to (0.6, 0, 0.8), so the point lies (3, 0, 4) from the leader:
        // five units ahead however far the stick is pushed.
        leader->ReplaceLookAtPosition(position + kLookAhead * engine::Normalize(_playerDirCached));
        // The steering step normalises the direction itself.
        leader->ReplaceDirection(_playerDirCached);
        leader->ReplaceLerpLookAt(kLookAtSpeed);
        leader->ReplaceSpeed(_crowdSettings.PlayerSpeed);
    }
    engine::DebugDraw::DrawLine(position, position + kDebugLineLength * engine::Normalize(_playerDirCached),
                                kDebugLineColor);
}

}  // namespace crowd
