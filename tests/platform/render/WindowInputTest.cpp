#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/render/WindowInput.h"

namespace render {
namespace {

SDL_Event KeyDown(SDL_Keycode sym, Uint16 mod) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = sym;
    event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    event.key.keysym.mod = mod;
    return event;
}

TEST(WindowInputTest, OnlyCtrlQAsksToQuit) {
    struct Case {
        const char* name;
        SDL_Event event;
        bool quits;
    };
    const Case cases[] = {
        {"left Ctrl+Q", KeyDown(SDLK_q, KMOD_LCTRL), true},
        {"right Ctrl+Q", KeyDown(SDLK_q, KMOD_RCTRL), true},
        {"Q alone", KeyDown(SDLK_q, KMOD_NONE), false},
        {"Ctrl+W", KeyDown(SDLK_w, KMOD_LCTRL), false},
    };
    for (const Case& c : cases) {
        WindowInput input;
        input.Handle(c.event, 100, 100);
        EXPECT_EQ(input.quitRequested(), c.quits) << c.name;
    }
}

}  // namespace
}  // namespace render
