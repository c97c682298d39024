#pragma once

#include <string>
#include <string_view>

namespace crowd {

// A number after its prefix, as the screens show places and days ("#4", "Day3"). It appends to the
// prefix rather than writing `"#" + std::to_string(n)`, on which g++ 12 at -O3 warns wrongly
// (-Wrestrict).
inline std::string PrefixedNumber(std::string_view prefix, long long number) {
    std::string text(prefix);
    text += std::to_string(number);
    return text;
}

// A count as the screens show it: "x12".
inline std::string CountText(long long count) {
    return PrefixedNumber("x", count);
}

}  // namespace crowd
