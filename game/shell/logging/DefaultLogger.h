#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/shell/logging/ILog.h"
#include "platform/engine/Console.h"

namespace crowd {

// Writes the lines of one category to the engine console: "[" + category + "]: " + message, or the
// bare message for the category "General". Control characters are left out of the line, so that no
// text from outside can break it or forge another one. Once its line buffer is warm, writing a line
// allocates nothing.
class DefaultLogger final : public ILog {
public:
    explicit DefaultLogger(std::string_view category);

    void Level(LogLevel level) override { _level = level; }
    void IsEnabled(bool enabled) override { _isEnabled = enabled; }

    void Info(std::string_view msg) override;
    void InfoF(std::string_view msg, FormatArguments objects) override;
    void Err(std::string_view msg) override;
    void ErrF(std::string_view msg, FormatArguments objects) override;

    LogLevel Level() const { return _level; }
    bool IsEnabled() const { return _isEnabled; }
    // Kept for the loggers' settings; no line depends on it.
    void TextSize(int size) { _textSize = size; }

private:
    bool Passes(engine::ConsoleLevel line) const;
    void Write(engine::ConsoleLevel line, std::string_view msg);
    void WriteFormatted(engine::ConsoleLevel line, std::string_view msg,
                        std::span<const FormatArgument> objects);
    // Empties the line buffer and puts the category prefix in it.
    std::string& StartLine();
    void Emit(engine::ConsoleLevel line);

    std::string _cat;
    LogLevel _level = LogLevel::All;
    bool _isEnabled = true;
    int _textSize = 10;
    std::string _line;
};

}  // namespace crowd
