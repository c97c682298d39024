#include <unistd.h>
#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "app/GameHost.h"
#include "app/GameView.h"
#include "app/RecentLines.h"
#include "app/ViewOptions.h"
#include "platform/engine/Application.h"
#include "platform/render/TerminalScreen.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/FileSafety.h"

#ifndef CROWD_ASSETS_DIR
#define CROWD_ASSETS_DIR "assets"
#endif

namespace {

// Played when no other input is asked for: the player's crowd takes a tour of the city's streets.
const std::string kDefaultRun = "input/DefaultRun.json";
constexpr std::size_t kPrintedLinesUnderTheMap = 4;

// One run at a time keeps its files in a data folder; a second one stops here, unless it plays
// without saving. When the folder cannot be locked at all, nothing in it is written either.
// Returns false when the run must stop.
bool LockDataFolder(const std::filesystem::path& folder, bool save,
                    std::optional<storage::DataFolderLock>& lock) {
    if (!save) {
        storage::AllowWrites(false);
        return true;
    }
    try {
        lock.emplace(folder);
    } catch (const storage::FolderInUse& error) {
        std::cerr << "crowd: " << error.what()
                  << ". Close that game, choose another folder with --data-dir, or play without saving "
                     "with --no-save.\n";
        return false;
    } catch (const std::exception& error) {
        std::cerr << "crowd: cannot lock the data folder (" << error.what() << "); playing without saving\n";
        storage::AllowWrites(false);
    }
    return true;
}

}  // namespace

// The run itself reports its errors as one line; what else throws here is a fault in setting up
// the options, which should stop the program.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    CLI::App cli{"crowd: plays whole crowd matches on the demo city, in a window or headless"};
    bool play = false;
    std::filesystem::path inputScript;
    int matches = 1;
    std::uint64_t seed = 0;
    bool realTime = false;
    crowd::HostOptions options;
    options.assetsFolder = CROWD_ASSETS_DIR;
    cli.add_option("-n,--matches", matches, "Number of matches to play")->check(CLI::PositiveNumber);
    auto* seedOption = cli.add_option("-s,--seed", seed,
                                      "Seed of the random generator; the same seed "
                                      "plays the same matches");
    cli.add_flag("--real-time", realTime,
                 "Run frames at wall-clock pace (default: fixed step, as fast as possible)");
    cli.add_option("-d,--data-dir", options.dataDirectory,
                   "Folder of the player's files (made when missing)");
    bool noSave = false;
    cli.add_flag("--no-save", noSave,
                 "Play without saving: the data folder stays as it is (for a second run on a folder in use)");
    auto* playFlag = cli.add_flag(
        "--play", play,
        "Steer the crowd with the arrow keys or WASD (in the window, or drawn in this terminal without one)");
    auto* inputOption =
        cli.add_option("--input", inputScript,
                       "Play the input script FILE (default without a window: " + kDefaultRun + ")")
            ->check(CLI::ExistingFile)
            ->excludes(playFlag);
    crowd::ViewOptions view;
    view.AddTo(cli);
    std::vector<crowd::Screenshot> screenshots;
    try {
        cli.parse(argc, argv);
        screenshots = view.Screenshots();
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    if (*seedOption)
        options.seed = seed;
    const bool window = view.OpensWindow();
    if (window) {
        // The window's keys, mouse and touches steer, at the pace of the clock; a script may add to them.
        options.paced = !realTime;
        options.realTime = realTime;
        if (*inputOption) {
            options.input.kind = crowd::InputSource::Kind::Script;
            options.input.script = inputScript;
        }
    } else if (play) {
        options.realTime = true;  // a person plays at the pace of the clock
        options.input.kind = crowd::InputSource::Kind::Keyboard;
    } else {
        options.realTime = realTime;
        options.input.kind = crowd::InputSource::Kind::Script;
        options.input.script = inputScript.empty() ? options.assetsFolder / kDefaultRun : inputScript;
    }

    if (options.dataDirectory.empty())
        options.dataDirectory = engine::Application::DefaultPersistentDataPath();
    std::optional<storage::DataFolderLock> dataLock;
    if (!LockDataFolder(options.dataDirectory, !noSave, dataLock))
        return 1;

    try {
        // Playing in a terminal without a window: the view is drawn there, with the last lines the
        // game prints under it. The screen is taken before the keyboard, so it gives the terminal
        // back as it was.
        std::optional<render::TerminalScreen> terminal;
        crowd::RecentLines printed(kPrintedLinesUnderTheMap);
        if (!window && play && isatty(STDOUT_FILENO))
            terminal.emplace(STDOUT_FILENO);
        crowd::GameHost host(options, terminal ? &printed.stream() : &std::cout);
        crowd::GameView gameView(host,
                                 {window, terminal ? &*terminal : nullptr, &printed, std::move(screenshots)});
        for (int match = 1; match <= matches && !gameView.finished(); ++match)
            host.PlayMatch(match, matches);
        if (gameView.failed())
            return 1;
    } catch (const std::exception& error) {
        std::cerr << "crowd: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
