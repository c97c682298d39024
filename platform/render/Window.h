#pragma once

#include <string>

#include "platform/render/Image.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class WindowInput;

// A desktop window that shows pictures drawn in memory, and hands its events to a WindowInput.
class Window {
public:
    // Whether a window can be opened here (a display answers).
    static bool CanOpen();

    // Raises std::runtime_error when no window can be opened.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    int width() const { return _width; }
    int height() const { return _height; }

    // Hands the events since the last call to `input`; false once the person has closed the window
    // or pressed Ctrl+Q.
    bool PollEvents(WindowInput& input);
    // Shows `image` (of the window's size). When `shown` is given, it receives what the window
    // shows, read back from it.
    void Show(const Image& image, Image* shown = nullptr);

private:
    void Close();

    int _width;
    int _height;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

}  // namespace render
