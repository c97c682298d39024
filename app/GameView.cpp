/*
 * Draws the running game from a hook in the engine's Present phase, to a window, a terminal,
 * picture files or a mix of them. Window and pictures share one pixel image, while the terminal
 * has its own grid and its own interface object, so taps there are matched in cells, not pixels. A
 * stop request, a closed window, the last picture or a failed write all end in Finish, which asks
 * the engine to quit.
 */
#include "app/GameView.h"

#include <algorithm>
#include <exception>

#include "app/GameHost.h"
#include "app/RecentLines.h"
#include "app/StopRequest.h"
#include "game/ecs/Contexts.h"
#include "platform/engine/Console.h"
#include "platform/input/KeyboardDevice.h"
#include "platform/render/PngFile.h"
#include "platform/render/ScreenTaps.h"
#include "platform/render/TerminalScreen.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"

namespace crowd {

GameView::GameView(GameHost& host, ViewSetup setup)
    : _host(host),
      _setup(std::move(setup)),
      _names(Contexts::sharedInstance()),
      _image(kWidth, kHeight),
      _target(_image, _fonts) {
    _interface.spriteColors(render::SpriteColors::Load(_host.engine().resources()));
    _gridInterface.spriteColors(render::SpriteColors::Load(_host.engine().resources()));
    _interface.focus(&_host.screenKeys().focus());
    _gridInterface.focus(&_host.screenKeys().focus());
    // Present looks only at the next picture, so they must be in order of time; the stable sort
    // keeps pictures of equal time as they were given.
    std::stable_sort(_setup.screenshots.begin(), _setup.screenshots.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.at < b.at; });
    if (_setup.window) {
        _window = std::make_unique<render::Window>("Crowd", kWidth, kHeight);
        _windowInput = std::make_unique<render::WindowInput>();
        _host.inputManager().AddDevice(*_windowInput);
        _taps = std::make_unique<render::ScreenTaps>(_interface, _host.inputManager(), *_windowInput);
        if (!_setup.screenshots.empty())
            _shown = std::make_unique<render::Image>(kWidth, kHeight);
    }
    if (_setup.terminal != nullptr && _host.terminalKeyboard() != nullptr)
        _terminalTaps = std::make_unique<render::ScreenTaps>(_gridInterface, _host.inputManager(),
                                                             *_host.terminalKeyboard());
    _hook = _host.engine().AddHook(
        engine::FramePhase::Present, [this] { Present(); }, "the game's view");
}

GameView::~GameView() {
    // The hook captures `this` and the manager was handed a device owned here, so both are
    // withdrawn before the members are destroyed.
    _host.engine().RemoveHook(_hook);
    if (_windowInput)
        _host.inputManager().RemoveDevice(*_windowInput);
}

void GameView::Present() {
    if (StopRequest::requested()) {
        Finish();
        return;
    }
    const double now = _host.engine().clock().time();
    // At most one picture is written per frame: of two due at 1.0 s, the second waits for the next
    // frame.
    const bool pictureDue =
        _nextScreenshot < _setup.screenshots.size() && now >= _setup.screenshots[_nextScreenshot].at;
    if (_window && !_window->PollEvents(*_windowInput))
        Finish();
    if (_setup.terminal != nullptr && now >= _nextTerminalFrame) {
        _nextTerminalFrame = now + kTerminalInterval;
        DrawTerminal();
    }
    // Without a window the pixel image is drawn only for a picture that is due.
    if (!_window && !pictureDue)
        return;
    _scene.Draw(_target, _names.Collect());
    _interface.Draw(_target);
    if (_window) {
        // Handled against this drawing: what the last one showed may have gone since.
        if (const auto tap = _windowInput->TakeTap())
            _taps->Tap(*tap);
        _window->Show(_image, pictureDue ? _shown.get() : nullptr);
    }
    if (pictureDue)
        WriteScreenshot();
}

void GameView::DrawTerminal() {
    static const std::deque<std::string> kNoLines;
    const std::deque<std::string>& printed = _setup.printed ? _setup.printed->lines() : kNoLines;
    const int columns = _setup.terminal->columns();
    // The printed lines take their rows from the grid: 24 rows with 5 lines leave 19, and with 30
    // lines the grid keeps 1.
    const int rows = std::max(_setup.terminal->rows() - static_cast<int>(printed.size()), 1);
    if (!_grid || _grid->width() != columns || _grid->height() != rows)
        _grid.emplace(columns, rows);
    _scene.Draw(*_grid, _names.Collect());
    _gridInterface.Draw(*_grid);
    if (_terminalTaps) {  // worked against this drawing, as in the window
        // The half moves the tap to the middle of its cell: column 10, row 4 becomes (10.5, 4.5).
        if (const auto click = _host.terminalKeyboard()->TakeClick())
            _terminalTaps->Tap(
                {static_cast<float>(click->column) + 0.5f, static_cast<float>(click->row) + 0.5f});
    }
    _setup.terminal->Show(*_grid, printed);
}

void GameView::WriteScreenshot() {
    // The index moves on before the write, so after the last of 3 pictures it equals the size and
    // the run finishes.
    const Screenshot& screenshot = _setup.screenshots[_nextScreenshot++];
    try {
        render::WritePng(_shown ? *_shown : _image, screenshot.file);
    } catch (const std::exception& error) {
        engine::Console::Error(error.what());
        _failed = true;
        Finish();
        return;
    }
    engine::Console::Info("Wrote the picture " + screenshot.file.string());
    if (_nextScreenshot == _setup.screenshots.size())
        Finish();
}

void GameView::Finish() {
    _finished = true;
    _host.engine().Quit();
}

}  // namespace crowd
