#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "app/LeaderNameTags.h"
#include "platform/engine/Engine.h"
#include "platform/render/CharacterGrid.h"
#include "platform/render/Font.h"
#include "platform/render/Image.h"
#include "platform/render/ImageTarget.h"
#include "platform/render/InterfaceRenderer.h"
#include "platform/render/SceneRenderer.h"

namespace render {
class ScreenTaps;
class TerminalScreen;
class Window;
class WindowInput;
}  // namespace render

namespace crowd {

class GameHost;
class RecentLines;

// A picture of the run at `at` seconds of its clock, written as a PNG file.
struct Screenshot {
    std::filesystem::path file;
    double at = 0.0;
};

// Where the view goes: a window, a terminal (with the last lines the host printed under the map),
// or neither; and the pictures asked for.
struct ViewSetup {
    bool window = false;
    render::TerminalScreen* terminal = nullptr;
    const RecentLines* printed = nullptr;  // shown under the terminal's map
    std::vector<Screenshot> screenshots;
};

// What a person sees of the game: the scene and the screens' canvases. With a window, every frame
// is drawn and shown in it, its keys, mouse and touches are the player's input, and a click or a
// tap works the button or input field under it (ScreenTaps). In a terminal, the view is drawn as characters
// several times a second, and a mouse click, where the terminal reports one, taps like a click in the
// window. The pictures asked for are written when their time comes (what the window shows,
// read back from it, when there is one); once the last is written, the run is over.
class GameView {
public:
    // The picture's size: a phone's portrait screen at half its pixels.
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    // Seconds of the clock between two drawings of the terminal.
    static constexpr double kTerminalInterval = 0.125;

    // Raises std::runtime_error when a window is asked for and none can be opened.
    GameView(GameHost& host, ViewSetup setup);
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    ~GameView();

    // True once the window has been closed, a stop requested (StopRequest) or the last picture written.
    bool finished() const { return _finished; }
    // True when a picture could not be written (the run ends then, with an error line).
    bool failed() const { return _failed; }

private:
    void Present();
    void DrawTerminal();
    void WriteScreenshot();
    void Finish();

    GameHost& _host;
    ViewSetup _setup;
    LeaderNameTags _names;
    render::FontLibrary _fonts;
    render::Image _image;
    render::ImageTarget _target;
    render::SceneRenderer _scene;
    render::InterfaceRenderer _interface;
    std::unique_ptr<render::WindowInput> _windowInput;
    std::unique_ptr<render::Window> _window;
    std::unique_ptr<render::ScreenTaps> _taps;
    std::unique_ptr<render::ScreenTaps> _terminalTaps;  // clicks in a terminal that reports them
    std::unique_ptr<render::Image> _shown;              // the window's picture, read back for a screenshot
    std::optional<render::CharacterGrid> _grid;
    render::InterfaceRenderer _gridInterface;
    double _nextTerminalFrame = 0.0;
    std::size_t _nextScreenshot = 0;
    engine::HookId _hook = 0;
    bool _finished = false;
    bool _failed = false;
};

}  // namespace crowd
