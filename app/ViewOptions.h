#pragma once

#include <filesystem>
#include <vector>

#include "app/GameView.h"

namespace CLI {
class App;
}

namespace crowd {

// The command-line options of what a person sees: a window or none, and pictures of given moments.
class ViewOptions {
public:
    // The latest --at: about eleven days of play, beyond which the frame clock's float time no longer
    // tells its frames apart.
    static constexpr double kLatestScreenshotSeconds = 1e6;

    // Adds --window, --headless, --screenshot FILE and --at SECONDS (both repeatable, in pairs).
    void AddTo(CLI::App& cli);

    // Whether the run opens a window: when asked to, or, unless told to stay headless, when a
    // display answers.
    bool OpensWindow() const;
    // The pictures asked for; raises CLI::ValidationError unless every --screenshot has its --at.
    std::vector<Screenshot> Screenshots() const;

private:
    bool _window = false;
    bool _headless = false;
    std::vector<std::filesystem::path> _files;
    std::vector<double> _times;
};

}  // namespace crowd
