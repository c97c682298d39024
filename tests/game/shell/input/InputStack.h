#pragma once

#include <memory>
#include <string_view>

#include "game/shell/input/MappedInputService.h"
#include "platform/input/InputManager.h"
#include "platform/input/KeyboardDevice.h"

namespace crowd::test_support {

// The game's input maps with a terminal keyboard, stepped frame by frame.
struct InputStack {
    InputStack()
        : manager(input::LoadInputConfig(CROWD_SOURCE_DIR "/assets/input/InputMaps.json")),
          keyboard(manager.config()),
          service(std::make_shared<MappedInputService>(manager.GetPlayer(0))) {
        manager.AddDevice(keyboard);
    }

    // One frame with `bytes` typed before it.
    void Frame(std::string_view bytes = {}) {
        keyboard.Feed(bytes);
        manager.Update(now);
        now += 1.0 / 60.0;
    }

    input::InputManager manager;
    input::KeyboardDevice keyboard;
    std::shared_ptr<MappedInputService> service;
    double now = 0.0;
};

}  // namespace crowd::test_support
