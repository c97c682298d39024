#include <unistd.h>
#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>

#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/GameHost.h"
#include "app/GameView.h"
#include "app/RecentLines.h"
#include "app/StopRequest.h"
#include "platform/engine/Application.h"
#include "platform/render/TerminalScreen.h"
#include "platform/storage/DataFolderLock.h"

#ifndef CROWD_ASSETS_DIR
#define CROWD_ASSETS_DIR "assets"
#endif

namespace {

constexpr std::size_t kPrintedLinesUnderTheMap = 4;

}  // namespace

// The run itself reports its errors as one line; what else throws here is a fault in setting up
// the options, which should stop the program.
int main(int argc, char** argv) {            // NOLINT(bugprone-exception-escape)
    crowd::StopRequest::CatchStopSignals();  // first: a stop that comes while the run starts ends it cleanly
    crowd::ParsedCommandLine parsed = crowd::ParseCommandLine(
        argc, argv, {CROWD_ASSETS_DIR, engine::Application::DefaultPersistentDataPath()}, std::cout,
        std::cerr);
    if (!parsed.run)
        return parsed.exitCode;
    crowd::RunOptions& run = *parsed.run;
    if (run.seedDrawn)
        std::cout << "Seed " << *run.host.seed << " (--seed " << *run.host.seed << " plays this run again)"
                  << std::endl;
    std::optional<storage::DataFolderLock> dataLock;
    if (!crowd::PrepareDataFolder(run.host.dataDirectory, run.save, dataLock, std::cerr))
        return 1;

    try {
        // Playing in a terminal without a window: the view is drawn there, with the last lines the
        // game prints under it. The screen is taken before the keyboard, so it gives the terminal
        // back as it was.
        std::optional<render::TerminalScreen> terminal;
        crowd::RecentLines printed(kPrintedLinesUnderTheMap);
        if (run.keyboard && isatty(STDOUT_FILENO))
            terminal.emplace(STDOUT_FILENO);
        crowd::GameHost host(run.host, terminal ? &printed.stream() : &std::cout);
        crowd::GameView gameView(
            host, {run.window, terminal ? &*terminal : nullptr, &printed, std::move(run.screenshots)});
        host.PlayMatches(run.matches, [&gameView] { return gameView.finished(); });
        if (gameView.failed())
            return 1;
    } catch (const std::exception& error) {
        std::cerr << "crowd: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
