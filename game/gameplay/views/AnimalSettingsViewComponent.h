/*
 * Binds an `AnimalSettingsComponent` record to an entity, with its behaviour inherited from
 * `RecordViewComponent`.
 */
#pragma once

#include "game/gameplay/views/RecordViewComponent.h"

namespace crowd {

class AnimalSettingsViewComponent final : public RecordViewComponent<AnimalSettingsComponent> {};

}  // namespace crowd
