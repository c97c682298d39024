#pragma once

namespace crowd {

// A request to end the run cleanly, at the end of the frame under way: an interrupt (Ctrl+C),
// termination or hang-up signal, or the quit key. The signal handlers only set a flag that the frame
// loop reads, so a stopped run ends as any other does: the game's objects go, its files are closed,
// the data folder is unlocked and the terminal is given back as it was. Every loop that runs frames
// reads it: the view's present hook quits the engine's run, and a loop of its own (waiting for a
// match to start) must end too.
class StopRequest {
public:
    // Catches SIGINT, SIGTERM and SIGHUP for the rest of the process.
    static void CatchStopSignals();
    // What the quit key does.
    static void Request();
    static bool requested();
};

}  // namespace crowd
