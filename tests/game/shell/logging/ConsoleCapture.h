/*
 * Makes itself the console's sink for its own lifetime and stores each line with its level, so
 * that tests can compare what was logged. The constructor keeps the sink that SetSink returns and
 * the destructor puts it back, so nested captures must end in reverse order.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Console.h"

namespace crowd::test_support {

// Collects the console lines written while it exists, in place of the console's own output.
class ConsoleCapture final : public engine::IConsoleSink {
public:
    struct Line {
        engine::ConsoleLevel level;
        std::string text;
        friend bool operator==(const Line&, const Line&) = default;
    };

    ConsoleCapture() : _previous(engine::Console::SetSink(this)) {}
    // A copy would put the previous sink back a second time, while the first capture may still be
    // collecting.
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    ~ConsoleCapture() override { engine::Console::SetSink(_previous); }

    void Write(engine::ConsoleLevel level, std::string_view line) override {
        lines.push_back({level, std::string(line)});
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Line& line : lines)
            result.push_back(line.text);
        return result;
    }

    std::vector<Line> lines;

private:
    engine::IConsoleSink* _previous;
};

}  // namespace crowd::test_support
