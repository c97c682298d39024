/*
 * Takes over a terminal by writing escape sequences, and undoes this both in the destructor and in
 * a crash handler. The constructor saves the terminal's modes and descriptor in globals, since a
 * signal handler gets no object to read them from; this also means one screen at a time. Show
 * builds each frame in a reused buffer before sending it.
 */
#include "platform/render/TerminalScreen.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "platform/render/CharacterGrid.h"

namespace render {
namespace {

// The alternate screen without a cursor, reporting mouse presses and releases in the extended form.
constexpr std::string_view kEnter = "\x1b[?1049h\x1b[?25l\x1b[2J\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kLeave = "\x1b[?1006l\x1b[?1000l\x1b[0m\x1b[?25h\x1b[?1049l";

// What a signal handler needs to give the terminal back; written before the handlers go in.
int g_fd = -1;
termios g_saved{};

constexpr std::array kCrashSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};

void WriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        // write may take only part of the data, so the next turn sends the rest; an error drops
        // what is left.
        const ssize_t written = ::write(fd, data, size);
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Only async-signal-safe calls: the terminal is put back, then the signal ends the program.
void OnCrash(int signal) {
    WriteAll(g_fd, kLeave.data(), kLeave.size());
    tcsetattr(g_fd, TCSANOW, &g_saved);
    // With the default action back, the raised signal ends the program instead of coming here
    // again.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

winsize SizeOf(int fd) {
    winsize size{};
    // A terminal that reports no size is taken as 24 rows by 80 columns.
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0)
        size = {24, 80, 0, 0};
    return size;
}

}  // namespace

TerminalScreen::TerminalScreen(int fd) : _fd(fd) {
    if (!isatty(fd) || tcgetattr(fd, &g_saved) != 0)
        throw std::runtime_error("the terminal view needs a terminal on standard output");
    g_fd = fd;
    for (int signal : kCrashSignals)
        std::signal(signal, OnCrash);
    WriteAll(_fd, kEnter.data(), kEnter.size());
}

TerminalScreen::~TerminalScreen() {
    WriteAll(_fd, kLeave.data(), kLeave.size());
    tcsetattr(_fd, TCSANOW, &g_saved);
    for (int signal : kCrashSignals)
        std::signal(signal, SIG_DFL);
    g_fd = -1;
}

int TerminalScreen::columns() const {
    return SizeOf(_fd).ws_col;
}

int TerminalScreen::rows() const {
    return SizeOf(_fd).ws_row;
}

void TerminalScreen::Show(const CharacterGrid& grid, const std::deque<std::string>& footer) {
    _frame.clear();
    grid.Compose(_frame);
    for (const std::string& line : footer) {
        // Moves to the next row and clears it, so nothing of a longer earlier line stays.
        _frame += "\r\n\x1b[2K";
        int column = 0;
        for (const char character : line) {
            const auto byte = static_cast<unsigned char>(character);
            if (byte < 0x20 || byte == 0x7F)
                continue;
            // Continuation bytes (10xxxxxx) take no column, so the cut never splits a character.
            // At width 3, "aébc" counts a, é and b, then stops at c.
            const bool startsACharacter = (byte & 0xC0) != 0x80;
            if (startsACharacter && column++ == grid.width())
                break;
            _frame.push_back(character);
        }
    }
    WriteAll(_fd, _frame.data(), _frame.size());
}

}  // namespace render
