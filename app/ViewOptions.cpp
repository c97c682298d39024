#include "app/ViewOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <string>
#include <system_error>

#include "platform/render/Window.h"

namespace crowd {
namespace {

// What is wrong with the text as a time of the run, or nothing: a time it can reach, which NaN,
// infinity and 1e30 are not (the picture would never be taken, and nothing would say so).
std::string CheckRunSeconds(const std::string& text) {
    double seconds = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    const bool reachable = error == std::errc() && end == text.data() + text.size() && seconds >= 0.0 &&
                           seconds <= ViewOptions::kLatestScreenshotSeconds;
    return reachable
               ? std::string()
               : "\"" + text + "\" is not a time of the run; use seconds from 0 to 1000000, e.g. --at 12.5";
}

}  // namespace

void ViewOptions::AddTo(CLI::App& cli) {
    auto* window = cli.add_flag("--window", _window, "Play in a window (default: when a display exists)");
    cli.add_flag("--headless", _headless, "Open no window, even where a display exists")->excludes(window);
    cli.add_option("--screenshot", _files, "Write a PNG picture of the run to FILE at the time of its --at")
        ->type_name("FILE");
    cli.add_option("--at", _times, "Seconds of the run at which the matching --screenshot is taken")
        ->type_name("SECONDS")
        ->check(CLI::Validator(CheckRunSeconds, ""));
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
