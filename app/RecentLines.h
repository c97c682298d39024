#pragma once

#include <cstddef>
#include <deque>
#include <ostream>
#include <streambuf>
#include <string>

namespace crowd {

// An output stream that keeps the last lines written to it, for a view that shows them.
class RecentLines final : private std::streambuf {
public:
    explicit RecentLines(std::size_t count) : _count(count), _stream(this) {}

    std::ostream& stream() { return _stream; }
    // Oldest first; the line being written is not among them yet.
    const std::deque<std::string>& lines() const { return _lines; }

private:
    int_type overflow(int_type character) override {
        if (character == traits_type::eof())
            return traits_type::not_eof(character);
        if (character != '\n') {
            _current.push_back(traits_type::to_char_type(character));
            return character;
        }
        _lines.push_back(std::move(_current));
        _current.clear();
        if (_lines.size() > _count)
            _lines.pop_front();
        return character;
    }

    std::size_t _count;
    std::ostream _stream;
    std::deque<std::string> _lines;
    std::string _current;
};

}  // namespace crowd
