#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/LeaderNameTags.h"
#include "platform/engine/Engine.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/ImageTarget.h"
#include "platform/render/SceneRenderer.h"

namespace render {
class Window;
class WindowInput;
}  // namespace render

namespace crowd {

class GameHost;

// A picture of the run at `at` seconds of its clock, written as a PNG file.
struct Screenshot {
    std::filesystem::path file;
    double at = 0.0;
};

// What a person sees of the game. With a window, every frame is drawn and shown in it, and the
// window's keys, mouse and touches are the player's input; without one, a frame is drawn only when
// a picture is due. The pictures asked for are written when their time comes (what the window
// shows, read back from it, when there is one); once the last is written, the run is over.
class GameView {
public:
    // The picture's size: a phone's portrait screen at half its pixels.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    // Raises std::runtime_error when a window is asked for and none can be opened.
    GameView(GameHost& host, bool window, std::vector<Screenshot> screenshots);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    ~GameView();

    // True once the window has been closed or the last picture has been written.
    bool finished() const { return _finished; }
    // True when a picture could not be written (the run ends then, with an error line).
    bool failed() const { return _failed; }

private:
    void Present();
    void Finish();

    GameHost& _host;
    LeaderNameTags _names;
    render::FontLibrary _fonts;
    render::Image _image;
    render::ImageTarget _target;
    render::SceneRenderer _renderer;
    std::unique_ptr<render::WindowInput> _windowInput;
    std::unique_ptr<render::Window> _window;
    std::unique_ptr<render::Image> _shown;  // the window's picture, read back for a screenshot
    std::vector<Screenshot> _screenshots;
    std::size_t _nextScreenshot = 0;
    engine::HookId _hook = 0;
    bool _finished = false;
    bool _failed = false;
};

}  // namespace crowd
