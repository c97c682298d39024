/*
 * Builds each console line in one reused buffer and writes it out. Every public call goes through
 * Passes first, so a filtered line costs no formatting; then StartLine resets the buffer, the
 * message is added and Emit sends it. The buffer is shared by all calls on a logger, so a line
 * must be finished before the next one starts.
 */
#include "game/shell/logging/DefaultLogger.h"

#include "game/shell/logging/CompositeFormat.h"
#include "game/shell/logging/ControlCharacters.h"

namespace crowd {

DefaultLogger::DefaultLogger(std::string_view category) : _cat(category) {}

void DefaultLogger::Info(std::string_view msg) {
    Write(engine::ConsoleLevel::Info, msg);
}

void DefaultLogger::InfoF(std::string_view msg, FormatArguments objects) {
    WriteFormatted(engine::ConsoleLevel::Info, msg, objects);
}

void DefaultLogger::Err(std::string_view msg) {
    Write(engine::ConsoleLevel::Error, msg);
}

void DefaultLogger::ErrF(std::string_view msg, FormatArguments objects) {
    WriteFormatted(engine::ConsoleLevel::Error, msg, objects);
}

bool DefaultLogger::Passes(engine::ConsoleLevel line) const {
    if (!_isEnabled)
        return false;
    const LogLevel passing = line == engine::ConsoleLevel::Info ? LogLevel::Info : LogLevel::Error;
    // With _level at Error, an Info line gives passing = Info and is dropped. None and Warning
    // never equal passing, so they drop both kinds.
    return _level == LogLevel::All || _level == passing;
}

void DefaultLogger::Write(engine::ConsoleLevel line, std::string_view msg) {
    if (!Passes(line))
        return;
    StartLine().append(msg);
    Emit(line);
}

// The message is formatted on its own and the prefix put in front of the result, so that braces in
// a category never count as placeholders.
void DefaultLogger::WriteFormatted(engine::ConsoleLevel line, std::string_view msg,
                                   std::span<const FormatArgument> objects) {
    if (!Passes(line))
        return;
    AppendCompositeFormat(StartLine(), msg, objects);
    Emit(line);
}

std::string& DefaultLogger::StartLine() {
    // Clearing keeps the capacity, which is what later lines reuse.
    _line.clear();
    if (_cat != "General")
        _line.append("[").append(_cat).append("]: ");
    return _line;
}

void DefaultLogger::Emit(engine::ConsoleLevel line) {
    // Runs last so that the prefix and the argument texts are covered too: "a\nb" comes out as
    // "ab".
    RemoveControlCharacters(_line);
    if (line == engine::ConsoleLevel::Info) {
        engine::Console::Info(_line);
    } else {
        engine::Console::Error(_line);
    }
}

}  // namespace crowd
