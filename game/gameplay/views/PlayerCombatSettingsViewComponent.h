/*
 * Fixes the record type of the generic record script, whose Put does the copying.
 */
#pragma once

#include "game/gameplay/views/RecordViewComponent.h"

namespace crowd {

class PlayerCombatSettingsViewComponent final : public RecordViewComponent<PlayerCombatSettingsComponent> {};

}  // namespace crowd
