#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace crowd {

// The numbers that an argument writes as digits (a bool is written as a word).
template <class T>
concept FormattedNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

// One argument of a composite format ("{0}", "{1}" ...), held as its text: strings are borrowed, so
// an argument lives no longer than the call it is passed to; numbers and bools are written into the
// argument itself (integers in decimal, floating-point numbers in their shortest exact form).
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _borrowed(text) {}
    FormatArgument(const char* text) : _borrowed(text) {}
    FormatArgument(const std::string& text) : _borrowed(text) {}
    FormatArgument(bool value) : _borrowed(value ? "true" : "false") {}

    template <FormattedNumber Number>
    FormatArgument(Number value) {
        _ownLength = static_cast<std::size_t>(
            std::to_chars(_own.data(), _own.data() + _own.size(), value).ptr - _own.data());
    }

    // Not a view kept in the object, so that a copied argument reads its own digits.
    std::string_view text() const {
        return _ownLength > 0 ? std::string_view(_own.data(), _ownLength) : _borrowed;
    }

private:
    std::string_view _borrowed;
    std::array<char, 32> _own{};
    std::size_t _ownLength = 0;
};

}  // namespace crowd
