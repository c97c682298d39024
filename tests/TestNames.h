#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <string_view>

// Names for the cases of parameterised tests. Without a name generator a case is named by its index,
// and the test lists print its parameter's bytes beside it, which change from one build to the next.
namespace test_names {

// `text` as a part of a test name, which takes only letters, digits and '_': each run of other
// characters becomes one '_', and none is left at either end.
inline std::string Part(std::string_view text) {
    std::string part;
    bool gap = false;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            if (gap && !part.empty())
                part += '_';
            part += c;
            gap = false;
        } else {
            gap = true;
        }
    }
    return part;
}

template <class Value>
std::string TextOf(const Value& value) {
    std::ostringstream text;
    text << std::boolalpha << value;
    return text.str();
}

// The given fields of `param` as parts of a name, joined by '_'.
template <auto... fields, class Param>
std::string FieldsName(const Param& param) {
    std::string name;
    auto append = [&name](const std::string& part) {
        if (!part.empty())
            name += (name.empty() ? "" : "_") + part;
    };
    (append(Part(TextOf(param.*fields))), ...);
    return name;
}

// A name generator for INSTANTIATE_TEST_SUITE_P: each case is named by the given fields of its
// parameter (by its index when they are all empty). The names must differ.
template <auto... fields>
struct ByFields {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        const std::string name = FieldsName<fields...>(info.param);
        return name.empty() ? "Case" + std::to_string(info.index) : name;
    }
};

// As ByFields, after the case's index: for cases whose fields alone may name two alike.
template <auto... fields>
struct ByIndexAndFields {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        const std::string name = FieldsName<fields...>(info.param);
        return "Case" + std::to_string(info.index) + (name.empty() ? "" : "_" + name);
    }
};

}  // namespace test_names
