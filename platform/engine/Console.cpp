/*
 * Sends each line to the current sink under one mutex, which also guards the change of sink.
 */
#include "platform/engine/Console.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

class StandardStreamSink final : public IConsoleSink {
public:
    void Write(ConsoleLevel level, std::string_view line) override {
        std::FILE* stream = level == ConsoleLevel::Error ? stderr : stdout;
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fputc('\n', stream);
        // Flushed per line, so that output shows at once even when the stream is buffered.
        std::fflush(stream);
    }
};

StandardStreamSink standardSink;
std::mutex consoleMutex;
IConsoleSink* currentSink = &standardSink;

}  // namespace

void Console::Info(std::string_view line) {
    Write(ConsoleLevel::Info, line);
}

void Console::Error(std::string_view line) {
    Write(ConsoleLevel::Error, line);
}

// Waits for a write in progress, so the replaced sink is no longer in use by the console on
// return.
IConsoleSink* Console::SetSink(IConsoleSink* sink) {
    std::lock_guard lock(consoleMutex);
    IConsoleSink* previous = currentSink;
    currentSink = sink != nullptr ? sink : &standardSink;
    return previous;
}

void Console::Write(ConsoleLevel level, std::string_view line) {
    // Held while the sink writes. The mutex is not recursive, so a sink must not call the console
    // from its Write.
    std::lock_guard lock(consoleMutex);
    currentSink->Write(level, line);
}

}  // namespace engine
