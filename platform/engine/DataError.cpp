/*
 * Composes the message of a data error from the parts that are not empty, and keeps those parts
 * for the accessors.
 */
#include "platform/engine/DataError.h"

namespace engine {
namespace {

std::string Describe(const std::string& file, const std::string& object, const std::string& field,
                     const std::string& problem) {
    std::string text = file;
    if (!object.empty())
        text += ": object '" + object + "'";
    if (!field.empty())
        text += ": field '" + field + "'";
    return text + ": " + problem;
}

}  // namespace

// The base class is initialised before the members, so Describe reads the three strings before
// they are moved from.
DataError::DataError(std::string file, std::string object, std::string field, const std::string& problem)
    : std::runtime_error(Describe(file, object, field, problem)),
      _file(std::move(file)),
      _object(std::move(object)),
      _field(std::move(field)) {}

}  // namespace engine
