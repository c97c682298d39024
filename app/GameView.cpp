#include "app/GameView.h"

#include <algorithm>
#include <exception>

#include "app/GameHost.h"
#include "game/ecs/Contexts.h"
#include "platform/engine/Console.h"
#include "platform/render/PngFile.h"
#include "platform/render/Window.h"
#include "platform/render/WindowInput.h"

namespace crowd {

GameView::GameView(GameHost& host, bool window, std::vector<Screenshot> screenshots)
    : _host(host),
      _names(Contexts::sharedInstance()),
      _image(kWidth, kHeight),
      _target(_image, _fonts),
      _screenshots(std::move(screenshots)) {
    std::stable_sort(_screenshots.begin(), _screenshots.end(),
                     [](const Screenshot& a, const Screenshot& b) { return a.at < b.at; });
    if (window) {
        _window = std::make_unique<render::Window>("Crowd", kWidth, kHeight);
        _windowInput = std::make_unique<render::WindowInput>();
        _host.inputManager().AddDevice(*_windowInput);
        if (!_screenshots.empty())
            _shown = std::make_unique<render::Image>(kWidth, kHeight);
    }
    _hook = _host.engine().AddHook(engine::FramePhase::Present, [this] { Present(); });
}

GameView::~GameView() {
    _host.engine().RemoveHook(_hook);
    if (_windowInput)
        _host.inputManager().RemoveDevice(*_windowInput);
}

void GameView::Present() {
    const bool pictureDue = _nextScreenshot < _screenshots.size() &&
                            _host.engine().clock().time() >= _screenshots[_nextScreenshot].at;
    if (_window) {
        if (!_window->PollEvents(*_windowInput))
            Finish();
    } else if (!pictureDue) {
        return;
    }
    _renderer.Draw(_target, _names.Collect());
    if (_window)
        _window->Show(_image, pictureDue ? _shown.get() : nullptr);
    if (!pictureDue)
        return;
    const Screenshot& screenshot = _screenshots[_nextScreenshot++];
    try {
        render::WritePng(_shown ? *_shown : _image, screenshot.file);
    } catch (const std::exception& error) {
        engine::Console::Error(error.what());
        _failed = true;
        Finish();
        return;
    }
    engine::Console::Info("Wrote the picture " + screenshot.file.string());
    if (_nextScreenshot == _screenshots.size())
        Finish();
}

void GameView::Finish() {
    _finished = true;
    _host.engine().Quit();
}

}  // namespace crowd
