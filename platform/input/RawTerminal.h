#pragma once

#include <array>
#include <string_view>

#include <termios.h>

namespace input {

// Reads key bytes from a terminal without waiting: while it lives, the terminal neither echoes,
// nor waits for a whole line, nor takes Ctrl+S and Ctrl+Q for flow control (signal keys such as
// Ctrl+C keep working). On anything that is not a
// terminal it reads nothing and changes nothing.
class RawTerminal {
public:
    explicit RawTerminal(int fd);
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;
    ~RawTerminal();

    bool IsTerminal() const { return _isTerminal; }
    // The bytes waiting now, valid until the next call; empty when there are none.
    std::string_view ReadAvailable();

private:
    int _fd;
    bool _isTerminal = false;
    termios _saved{};
    std::array<char, 256> _buffer{};
};

}  // namespace input
