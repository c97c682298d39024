#pragma once

#include <string_view>

namespace engine {

enum class ConsoleLevel { Info, Error };

// Where console lines end up. The default sink writes information lines to stdout and error lines
// to stderr; tests and the host install their own.
class IConsoleSink {
public:
    virtual ~IConsoleSink() = default;
    virtual void Write(ConsoleLevel level, std::string_view line) = 0;
};

// The engine console: one process-wide line log. Safe to call from any thread; lines are written
// whole, one at a time.
class Console {
public:
    static void Info(std::string_view line);
    static void Error(std::string_view line);

    // Installs `sink` (nullptr restores the default) and returns the one it replaces. The caller
    // keeps the sink alive while it is installed.
    static IConsoleSink* SetSink(IConsoleSink* sink);

private:
    static void Write(ConsoleLevel level, std::string_view line);
};

}  // namespace engine
