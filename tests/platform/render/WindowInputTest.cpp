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
        input.Handle(c.event, Letterbox(100, 100, 100, 100));
        EXPECT_EQ(input.quitRequested(), c.quits) << c.name;
    }
}

SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A click and a touch in a window of another shape than its picture press what the picture shows
// there; the stick's drag is measured in the picture too.
TEST(WindowInputTest, ClicksTouchesAndDragsGoThroughTheLetterbox) {
    const Letterbox view(100, 200, 300, 100);  // the picture at half size, 125 pixels from the left
    WindowInput input;
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 150, 30), view);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 150, 30), view);
    EXPECT_EQ(input.TakeTap(), (engine::Vector2{50.0f, 60.0f}));

    input.Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f), view);
    input.Handle(Finger(SDL_FINGERUP, 0.5f, 0.5f), view);
    EXPECT_EQ(input.TakeTap(), (engine::Vector2{50.0f, 100.0f}));

    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 150, 50), view);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 150;
    motion.motion.y = 10;  // 40 pixels up in the window, 80 in the picture: a full stick
    input.Handle(motion, view);
    EXPECT_FLOAT_EQ(input.stick().y, 1.0f);
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 150, 10), view);
    EXPECT_FALSE(input.TakeTap()) << "a drag is no tap";
}

}  // namespace
}  // namespace render
