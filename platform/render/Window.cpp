#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "platform/render/WindowInput.h"

namespace render {
namespace {

[[noreturn]] void Fail(const char* doing) {
    throw std::runtime_error(std::string("cannot ") + doing + ": " + SDL_GetError());
}

// SDL falls back on drivers that show nothing to anyone; a window there is no window.
bool ShowsAWindow(std::string_view driver) {
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

bool HasDisplaySetting() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Starts SDL's video on a driver that shows windows; false (and nothing started) otherwise.
bool StartVideo() {
    if (!HasDisplaySetting() || SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    if (ShowsAWindow(SDL_GetCurrentVideoDriver()))
        return true;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
}

}  // namespace

bool Window::CanOpen() {
    if (!StartVideo())
        return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

Window::Window(const std::string& title, int width, int height) : _width(width), _height(height) {
    if (!StartVideo())
        throw std::runtime_error("cannot open a window: no display (DISPLAY or WAYLAND_DISPLAY) answers");
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (_window != nullptr)
        _renderer = SDL_CreateRenderer(_window, -1, 0);
    SDL_StartTextInput();
    if (_renderer != nullptr)
        _texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (_texture == nullptr) {
        const std::string error = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window: " + error);
    }
}

Window::~Window() {
    Close();
}

void Window::Close() {
    if (_texture != nullptr)
        SDL_DestroyTexture(_texture);
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
    _texture = nullptr;
    _renderer = nullptr;
    _window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::PollEvents(WindowInput& input) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            open = false;
        input.Handle(event, _width, _height);
    }
    return open && !input.quitRequested();
}

void Window::Show(const Image& image, Image* shown) {
    if (image.width() != _width || image.height() != _height)
        throw std::invalid_argument("a window shows pictures of its own size");
    SDL_UpdateTexture(_texture, nullptr, image.data(), _width * static_cast<int>(sizeof(Pixel)));
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    if (shown != nullptr) {
        if (shown->width() != _width || shown->height() != _height)
            throw std::invalid_argument("a window reads back into a picture of its own size");
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown->data(),
                                 _width * static_cast<int>(sizeof(Pixel))) != 0)
            Fail("read the window back");
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace render
