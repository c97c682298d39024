/*
 * Runs an SDL window around one streaming texture of the fixed picture size, scaled into whatever
 * size the window has. StartVideo raises SDL's count of video users; Close lowers it and frees the
 * objects, also when the constructor fails half way. PollEvents passes events on with the current
 * letterbox, and Show uploads, draws and presents a picture.
 */
#include "platform/render/Window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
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

// A variable that is set but empty counts as no display.
bool HasDisplaySetting() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

// Starts SDL's video on a driver that shows windows; false (and nothing started) otherwise.
bool StartVideo() {
    // SDL counts the starts of a subsystem, so each true result must be matched by one
    // SDL_QuitSubSystem.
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
    // Each object is made only if the one before it was, so the texture alone tells at the end
    // whether all of them exist.
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE);
    if (_window != nullptr)
        _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (_renderer != nullptr)
        FitToDisplay();  // after the renderer, which may make the window again at its first place
    SDL_StartTextInput();
    if (_renderer != nullptr)
        _texture =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (_texture == nullptr) {
        // Copied before Close, whose SDL calls may change the error. Close is called by hand
        // because the destructor does not run when the constructor throws.
        const std::string error = SDL_GetError();
        Close();
        throw std::runtime_error("cannot open a window: " + error);
    }
}

// The display's usable area leaves out its panels; the window's frame, where the window manager
// has told it yet, comes off that room too.
void Window::FitToDisplay() {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(std::max(SDL_GetWindowDisplayIndex(_window), 0), &room) != 0)
        return;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    if (SDL_GetWindowBordersSize(_window, &top, &left, &bottom, &right) != 0)
        top = left = bottom = right = 0;
    const int roomWidth = room.w - left - right;
    const int roomHeight = room.h - top - bottom;
    // The cap at 1 lets the window shrink to fit but never grow past the picture's size.
    const float scale =
        std::min(Letterbox::FitScale(static_cast<float>(_width), static_cast<float>(_height),
                                     static_cast<float>(roomWidth), static_cast<float>(roomHeight)),
                 1.0f);
    // Truncation could give 0 at a tiny scale, hence the floor of 1.
    const int width = std::max(static_cast<int>(static_cast<float>(_width) * scale), 1);
    const int height = std::max(static_cast<int>(static_cast<float>(_height) * scale), 1);
    SDL_SetWindowSize(_window, width, height);
    // Centres the window in the room inside its borders: with room.w 1000 and side borders of 10,
    // roomWidth is 980, and a width of 800 starts at room.x + 10 + 90.
    SDL_SetWindowPosition(_window, room.x + left + (roomWidth - width) / 2,
                          room.y + top + (roomHeight - height) / 2);
}

// Mouse events come in window units, so this measures the window, while Show measures the
// renderer's output in pixels; the two need not be equal.
Letterbox Window::view() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {_width, _height, width, height};
}

Window::~Window() {
    Close();
}

// The null checks let it tidy a half-built window. The texture depends on the renderer and the
// renderer on the window, hence the order. It must run once per successful StartVideo, as each run
// lowers SDL's count.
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
    // A quit event does not stop the loop, so the events behind it still reach `input`.
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT)
            open = false;
        input.Handle(event, view());
    }
    return open && !input.quitRequested();
}

void Window::Show(const Image& image, Image* shown) {
    // The texture has this fixed size, and the upload below reads _height rows of _width pixels
    // from the image.
    if (image.width() != _width || image.height() != _height)
        throw std::invalid_argument("a window shows pictures of the size it was made for");
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
        Fail("measure the window");
    const ScreenRect place = Letterbox(_width, _height, width, height).shown();
    const SDL_Rect target{static_cast<int>(std::lround(place.x)), static_cast<int>(std::lround(place.y)),
                          static_cast<int>(std::lround(place.width)),
                          static_cast<int>(std::lround(place.height))};
    SDL_UpdateTexture(_texture, nullptr, image.data(), _width * static_cast<int>(sizeof(Pixel)));
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);  // the bars
    SDL_RenderClear(_renderer);
    SDL_RenderCopy(_renderer, _texture, nullptr, &target);
    if (shown != nullptr) {
        if (shown->width() != width || shown->height() != height)
            *shown = Image(width, height);
        // Read before SDL_RenderPresent, because the back buffer's contents are not defined after
        // it.
        if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown->data(),
                                 width * static_cast<int>(sizeof(Pixel))) != 0)
            Fail("read the window back");
    }
    SDL_RenderPresent(_renderer);
}

}  // namespace render
