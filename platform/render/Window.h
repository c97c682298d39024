#pragma once

#include <string>

#include "platform/render/Image.h"
#include "platform/render/Letterbox.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace render {

class WindowInput;

// A desktop window that shows pictures drawn in memory, and hands its events to a WindowInput. It
// opens at the picture's size, or smaller to fit the display, centred on it; the person may resize
// it, and the picture keeps its aspect inside (Letterbox), the pointer's places mapped through the
// same transform.
class Window {
public:
    // Whether a window can be opened here (a display answers).
    static bool CanOpen();

    // Shows pictures of `width` by `height` pixels. Raises std::runtime_error when no window can be
    // opened.
    Window(const std::string& title, int width, int height);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The size of the pictures it shows.
    int width() const { return _width; }
    int height() const { return _height; }
    // How the picture lies in the window at its present size.
    Letterbox view() const;

    // Hands the events since the last call to `input`; false once the person has closed the window
    // or pressed Ctrl+Q.
    bool PollEvents(WindowInput& input);
    // Shows `image` (of the pictures' size). When `shown` is given, it receives what the window
    // shows, bars included, read back from it at the window's size.
    void Show(const Image& image, Image* shown = nullptr);

private:
    void FitToDisplay();
    void Close();

    int _width;
    int _height;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
};

}  // namespace render
