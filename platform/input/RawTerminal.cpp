#include "platform/input/RawTerminal.h"

#include <unistd.h>

namespace input {

RawTerminal::RawTerminal(int fd) : _fd(fd) {
    if (!isatty(fd) || tcgetattr(fd, &_saved) != 0)
        return;
    termios raw = _saved;
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
    raw.c_iflag &= static_cast<tcflag_t>(~IXON);  // Ctrl+S and Ctrl+Q reach the program
    raw.c_cc[VMIN] = 0;                           // a read returns at once with what is there
    raw.c_cc[VTIME] = 0;
    _isTerminal = tcsetattr(fd, TCSANOW, &raw) == 0;
}

RawTerminal::~RawTerminal() {
    if (_isTerminal)
        tcsetattr(_fd, TCSANOW, &_saved);
}

std::string_view RawTerminal::ReadAvailable() {
    if (!_isTerminal)
        return {};
    ssize_t count = read(_fd, _buffer.data(), _buffer.size());
    return count > 0 ? std::string_view(_buffer.data(), static_cast<std::size_t>(count)) : std::string_view();
}

}  // namespace input
