#pragma once

#include <termios.h>
#include <deque>
#include <string>

namespace render {

class CharacterGrid;

// The whole of a terminal as a screen that a grid is drawn on. While it lives the terminal shows
// its alternate screen without a cursor; when it goes, the terminal is given back as it was. A crash
// signal restores the terminal before the program ends. (Stop signals are the program's to catch:
// it ends its run, and this object, cleanly.)
class TerminalScreen {
public:
    // Raises std::runtime_error when `fd` is not a terminal.
    explicit TerminalScreen(int fd);
    TerminalScreen(const TerminalScreen&) = delete;
    TerminalScreen& operator=(const TerminalScreen&) = delete;
    ~TerminalScreen();

    // The terminal's size now, in cells.
    int columns() const;
    int rows() const;

    // Draws `grid` from the top-left corner and `footer` on the rows below it, each line cut to the
    // grid's width and without its control characters.
    void Show(const CharacterGrid& grid, const std::deque<std::string>& footer);

private:
    int _fd;
    std::string _frame;
};

}  // namespace render
