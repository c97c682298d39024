#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <vector>

#include "app/GameHost.h"
#include "app/GameView.h"

namespace crowd {

// Where a run's files are when the command line does not say.
struct CommandLineDefaults {
    std::filesystem::path assetsFolder;
    std::filesystem::path dataFolder;  // the player's files
};

// The run that the command line asks for.
struct RunOptions {
    HostOptions host;  // its seed is always set: given, or drawn when none was
    // None: match after match until the player quits (a person playing in a window or with --play
    // who gave no --matches).
    std::optional<int> matches = 1;
    bool save = true;        // false with --no-save: the data folder is left as it is
    bool window = false;     // the run opens a window
    bool keyboard = false;   // the player steers from this terminal, without a window
    bool seedDrawn = false;  // no --seed was given; the run should say which one it drew
    std::vector<Screenshot> screenshots;
};

// Either a run, or the exit code of a command line that ends at once: the help, or a bad option
// (its message already written).
struct ParsedCommandLine {
    std::optional<RunOptions> run;
    int exitCode = 0;
};

// Reads the `crowd` command line. The help goes to `out`, errors to `err`. Without --window or
// --headless, whether a window opens depends on a display answering.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, const CommandLineDefaults& defaults,
                                   std::ostream& out, std::ostream& err);

}  // namespace crowd
