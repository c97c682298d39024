/*
 * Reads typed fields from JSON and turns each failure into an InputDataError that names the file
 * and the field. The typed getters all go through Member, which checks the object, the presence of
 * the key and the kind of value before anything is converted.
 */
#include "platform/input/JsonReader.h"

#include <cstdint>
#include <fstream>

#include "platform/input/InputConfig.h"

namespace input {

bool JsonReader::Is(const Json& value, Kind kind) {
    switch (kind) {
        case Kind::Integer:
            // An unsigned value is compared apart: the library would wrap 18446744073709551615 to -1.
            return value.is_number_unsigned()
                       ? value.get<std::uint64_t>() <= INT32_MAX
                       : value.is_number_integer() && value >= INT32_MIN && value <= INT32_MAX;
        // Whole numbers pass too, so a field read with Number may be written as 1 or 1.0.
        case Kind::Number:
            return value.is_number();
        case Kind::String:
            return value.is_string();
        case Kind::Array:
            return value.is_array();
    }
    return false;
}

const char* JsonReader::Describe(Kind kind) {
    switch (kind) {
        case Kind::Integer:
            return "a 32-bit integer";
        case Kind::Number:
            return "a number";
        case Kind::String:
            return "a string";
        case Kind::Array:
            return "an array";
    }
    return "";
}

void JsonReader::Fail(const std::string& field, const std::string& problem) const {
    throw InputDataError(_file, field, problem);
}

// Path "maps[1]" with key "id" is reported as "maps[1].id"; an empty path means the top level and
// gives just "id". A null value counts as present and fails the kind check instead.
const JsonReader::Json& JsonReader::Member(const Json& object, const std::string& path, const char* key,
                                           Kind kind) const {
    if (!object.is_object())
        Fail(path, "must be an object");
    auto found = object.find(key);
    const std::string field = path.empty() ? key : path + "." + key;
    if (found == object.end())
        Fail(field, "is missing");
    if (!Is(*found, kind))
        Fail(field, std::string("must be ") + Describe(kind));
    return *found;
}

int JsonReader::Int(const Json& object, const std::string& path, const char* key) const {
    return Member(object, path, key, Kind::Integer).get<int>();
}

double JsonReader::Number(const Json& object, const std::string& path, const char* key) const {
    return Member(object, path, key, Kind::Number).get<double>();
}

std::string JsonReader::String(const Json& object, const std::string& path, const char* key) const {
    return Member(object, path, key, Kind::String).get<std::string>();
}

// The reference points into the caller's document, which must stay alive and unchanged while it is
// used; the other getters return copies.
const JsonReader::Json& JsonReader::Array(const Json& object, const std::string& path,
                                          const char* key) const {
    return Member(object, path, key, Kind::Array);
}

JsonReader::Json JsonReader::ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw InputDataError(file.string(), "", "cannot be read");
    // The false turns parse exceptions off, so malformed or empty text comes back as a discarded
    // value, tested next.
    Json document = Json::parse(stream, nullptr, false);
    if (document.is_discarded())
        throw InputDataError(file.string(), "", "is not valid JSON");
    return document;
}

// The index counts from zero, so the second map is "maps[1]".
std::string Item(const char* array, std::size_t index) {
    return std::string(array) + "[" + std::to_string(index) + "]";
}

}  // namespace input
