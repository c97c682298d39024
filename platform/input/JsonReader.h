#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace input {

// Reads the fields of one input data file, raising InputDataError with the file and the field's
// path for every fault.
class JsonReader {
public:
    using Json = nlohmann::json;

    explicit JsonReader(std::string file) : _file(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;

    int Int(const Json& object, const std::string& path, const char* key) const;
    double Number(const Json& object, const std::string& path, const char* key) const;
    std::string String(const Json& object, const std::string& path, const char* key) const;
    const Json& Array(const Json& object, const std::string& path, const char* key) const;

    // The whole document of a file.
    static Json ReadFile(const std::filesystem::path& file);

private:
    enum class Kind { Integer, Number, String, Array };

    static bool Is(const Json& value, Kind kind);
    static const char* Describe(Kind kind);
    const Json& Member(const Json& object, const std::string& path, const char* key, Kind kind) const;

    std::string _file;
};

// "name[index]", the path of an array entry.
std::string Item(const char* array, std::size_t index);

}  // namespace input
