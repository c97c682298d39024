#include "app/ViewOptions.h"

#include <CLI/CLI.hpp>

#include "platform/render/Window.h"

namespace crowd {

void ViewOptions::AddTo(CLI::App& cli) {
    auto* window = cli.add_flag("--window", _window, "Play in a window (default: when a display exists)");
    cli.add_flag("--headless", _headless, "Open no window, even where a display exists")->excludes(window);
    cli.add_option("--screenshot", _files, "Write a PNG picture of the run to FILE at the time of its --at")
        ->type_name("FILE");
    cli.add_option("--at", _times, "Seconds of the run at which the matching --screenshot is taken")
        ->type_name("SECONDS")
        ->check(CLI::Validator(CLI::NonNegativeNumber).description(""));
}

bool ViewOptions::OpensWindow() const {
    return _window || (!_headless && render::Window::CanOpen());
}

std::vector<Screenshot> ViewOptions::Screenshots() const {
    if (_files.size() != _times.size())
        throw CLI::ValidationError("--screenshot", "every --screenshot FILE needs its --at SECONDS");
    std::vector<Screenshot> screenshots;
    for (std::size_t i = 0; i < _files.size(); ++i)
        screenshots.push_back({_files[i], _times[i]});
    return screenshots;
}

}  // namespace crowd
