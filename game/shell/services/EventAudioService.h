#pragma once

#include "game/shell/services/IAudioService.h"

namespace crowd {

// The game plays no sound: audio events go nowhere.
class EventAudioService final : public IAudioService {
public:
    void TriggerEvent(std::string_view) override {}
};

}  // namespace crowd
