#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Bad data in an asset file: names the file, the object (its path in the file, empty when the
// fault is not in an object) and the field (empty when the fault is not in one field).
class DataError : public std::runtime_error {
public:
    DataError(std::string file, std::string object, std::string field, const std::string& problem);

    const std::string& file() const { return _file; }
    const std::string& object() const { return _object; }
    const std::string& field() const { return _field; }

private:
    std::string _file;
    std::string _object;
    std::string _field;
};

}  // namespace engine
