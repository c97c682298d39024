/*
 * Turns the JSON fields of one record into typed values for component readers. Nearly every read
 * goes through Require and Find, which look the field up and note its name as read, then checks
 * the type and calls Fail on a mismatch. References are resolved by the SceneFileReader, assets by
 * its resources, and nested records become new readers on the same file with a longer field
 * prefix. The overloads with a fallback use it only for an absent field.
 */
#include "platform/engine/FieldReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/engine/DataError.h"
#include "platform/engine/Material.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneFileReader.h"

namespace engine {
namespace {

using nlohmann::json;

// Both bounds are inclusive, so equal ones demand an exact length. One element that FloatOf
// refuses makes the whole array fail.
bool IsFloatArray(const json& value, std::size_t minimum, std::size_t maximum) {
    return value.is_array() && value.size() >= minimum && value.size() <= maximum &&
           std::all_of(value.begin(), value.end(), [](const json& element) { return FloatOf(element); });
}

}  // namespace

std::optional<int> Int32Of(const json& value) {
    // Each value is fetched in the 64-bit type it is stored in before the range test, so
    // 2147483648 is refused rather than wrapped. A number written as 1.0 is stored as floating
    // point and is refused too.
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<int>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    return fits ? std::optional<int>(value.get<int>()) : std::nullopt;
}

std::optional<float> FloatOf(const json& value) {
    if (!value.is_number())
        return std::nullopt;
    // Compared as a double: a double beyond the float range has no float to convert to.
    const double number = value.get<double>();
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused as well.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(number);
}

std::optional<Vector3> Vector3Of(const json& value) {
    if (!IsFloatArray(value, 3, 3))
        return std::nullopt;
    // IsFloatArray has already converted each element once, so the optionals dereferenced here
    // hold values.
    return Vector3(*FloatOf(value[0]), *FloatOf(value[1]), *FloatOf(value[2]));
}

// Does not count as a read: a field that is only tested with Has stays out of the record's list of
// read fields.
bool FieldReader::Has(std::string_view field) const {
    return _record->fields->contains(field);
}

// Returns a pointer into the record's own JSON, or null when the field is absent. Noting the name
// here is what keeps the field from being refused as unknown later.
const json* FieldReader::Find(std::string_view field) const {
    const auto found = _record->fields->find(field);
    if (found == _record->fields->end())
        return nullptr;
    // A name is stored once however often the field is read.
    if (std::find(_record->read.begin(), _record->read.end(), field) == _record->read.end()) {
        _record->read.emplace_back(field);
    }
    return &*found;
}

const json& FieldReader::Require(std::string_view field) const {
    const json* value = Find(field);
    if (value == nullptr)
        Fail(field, "missing");
    return *value;
}

void FieldReader::Fail(std::string_view field, const std::string& problem) const {
    // The prefix gives the full path inside the object: with prefix "waves[2]." and field "count"
    // the error names "waves[2].count".
    throw DataError(_file->_file, _record->objectPath, _record->fieldPrefix + std::string(field), problem);
}

float FieldReader::ReadFloat(std::string_view field) const {
    const std::optional<float> number = FloatOf(Require(field));
    if (!number)
        Fail(field, kExpectedFloat);
    return *number;
}

// A field that is present with the wrong type, null included, still raises an error; it does not
// fall back.
float FieldReader::ReadFloat(std::string_view field, float fallback) const {
    return Has(field) ? ReadFloat(field) : fallback;
}

int FieldReader::ReadInt(std::string_view field) const {
    const std::optional<int> number = Int32Of(Require(field));
    if (!number)
        Fail(field, "expected a 32-bit integer");
    return *number;
}

int FieldReader::ReadInt(std::string_view field, int fallback) const {
    return Has(field) ? ReadInt(field) : fallback;
}

bool FieldReader::ReadBool(std::string_view field) const {
    const json& value = Require(field);
    if (!value.is_boolean())
        Fail(field, "expected true or false");
    return value.get<bool>();
}

bool FieldReader::ReadBool(std::string_view field, bool fallback) const {
    return Has(field) ? ReadBool(field) : fallback;
}

std::string FieldReader::ReadString(std::string_view field) const {
    const json& value = Require(field);
    if (!value.is_string())
        Fail(field, "expected a string");
    return value.get<std::string>();
}

std::string FieldReader::ReadString(std::string_view field, std::string_view fallback) const {
    return Has(field) ? ReadString(field) : std::string(fallback);
}

Vector3 FieldReader::ReadVector3(std::string_view field) const {
    const std::optional<Vector3> vector = Vector3Of(Require(field));
    if (!vector)
        Fail(field, kExpectedVector3);
    return *vector;
}

Vector3 FieldReader::ReadVector3(std::string_view field, const Vector3& fallback) const {
    return Has(field) ? ReadVector3(field) : fallback;
}

Color FieldReader::ReadColor(std::string_view field) const {
    const json& value = Require(field);
    if (!IsFloatArray(value, 3, 4))
        Fail(field, "expected [r, g, b] or [r, g, b, a] of numbers from -3.4e38 to 3.4e38");
    // Three numbers leave alpha at 1, so [1, 0, 0] is opaque red.
    return {*FloatOf(value[0]), *FloatOf(value[1]), *FloatOf(value[2]),
            value.size() == 4 ? *FloatOf(value[3]) : 1.0f};
}

Color FieldReader::ReadColor(std::string_view field, const Color& fallback) const {
    return Has(field) ? ReadColor(field) : fallback;
}

SceneObject* FieldReader::ReadObject(std::string_view field) const {
    return _file->ResolveObject(Require(field), *_record, field);
}

std::vector<SceneObject*> FieldReader::ReadObjects(std::string_view field) const {
    const json& list = Require(field);
    if (!list.is_array())
        Fail(field, "expected an array of object references");
    std::vector<SceneObject*> objects;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The index is part of the field name passed on, so a fault in the second entry of
        // "targets" can be reported as "targets[1]". The result keeps the order of the list.
        objects.push_back(
            _file->ResolveObject(list[i], *_record, std::string(field) + "[" + std::to_string(i) + "]"));
    }
    return objects;
}

Component* FieldReader::ReadComponent(std::string_view field) const {
    return _file->ResolveComponent(Require(field), *_record, field);
}

// Yields untyped components; ReadComponents casts each one to its type and keeps null entries as
// null, so positions still match the file.
std::vector<Component*> FieldReader::ReadComponentList(std::string_view field) const {
    const json& list = Require(field);
    if (!list.is_array())
        Fail(field, "expected an array of component references");
    std::vector<Component*> components;
    for (std::size_t i = 0; i < list.size(); ++i) {
        components.push_back(
            _file->ResolveComponent(list[i], *_record, std::string(field) + "[" + std::to_string(i) + "]"));
    }
    return components;
}

Material* FieldReader::ReadMaterial(std::string_view field) const {
    const json& value = Require(field);
    // An explicit null means no material, while an absent field has already failed in Require and
    // an unknown name fails below.
    if (value.is_null())
        return nullptr;
    if (!value.is_string())
        Fail(field, "expected the name of a material");
    Material* material = _file->resources().LoadMaterial(value.get<std::string>());
    if (material == nullptr)
        Fail(field, "no material named '" + value.get<std::string>() + "'");
    return material;
}

const Shader* FieldReader::ReadShader(std::string_view field) const {
    const json& value = Require(field);
    if (value.is_null())
        return nullptr;
    if (!value.is_string())
        Fail(field, "expected the name of a shader");
    const Shader* shader = Shader::Find(value.get<std::string>());
    if (shader == nullptr)
        Fail(field, "no built-in shader named '" + value.get<std::string>() + "'");
    return shader;
}

// Unlike the material, shader and template reads, this one refuses null, since it returns a
// reference and has no way to say "none".
const json& FieldReader::ReadDataResource(std::string_view field) const {
    const json& value = Require(field);
    if (!value.is_string())
        Fail(field, "expected the name of a data resource");
    const json* document = _file->resources().LoadData(value.get<std::string>());
    if (document == nullptr)
        Fail(field, "no data resource named '" + value.get<std::string>() + "'");
    return *document;
}

const ObjectTemplate* FieldReader::ReadTemplate(std::string_view field) const {
    const json& value = Require(field);
    if (value.is_null())
        return nullptr;
    if (!value.is_string())
        Fail(field, "expected the name of a template");
    const ObjectTemplate* found = _file->resources().LoadTemplate(value.get<std::string>());
    if (found == nullptr)
        Fail(field, "no template named '" + value.get<std::string>() + "'");
    return found;
}

FieldReader FieldReader::ReadRecord(std::string_view field) const {
    const json& value = Require(field);
    if (!value.is_object())
        Fail(field, "expected an object");
    // The nested record keeps the object path and extends the prefix: "spawn" read under
    // "waves[2]." gives "waves[2].spawn.". It has its own list of read fields, apart from this
    // record's.
    return {*_file,
            _file->NewRecord(value, _record->objectPath, _record->fieldPrefix + std::string(field) + ".")};
}

std::vector<FieldReader> FieldReader::ReadRecords(std::string_view field) const {
    const json& list = Require(field);
    if (!list.is_array())
        Fail(field, "expected an array of objects");
    std::vector<FieldReader> records;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string element = std::string(field) + "[" + std::to_string(i) + "]";
        // Fail adds the record's prefix itself, so it gets the bare element name, while NewRecord
        // below needs the prefix spelled out.
        if (!list[i].is_object())
            Fail(element, "expected an object");
        records.push_back(
            {*_file, _file->NewRecord(list[i], _record->objectPath, _record->fieldPrefix + element + ".")});
    }
    return records;
}

// Marks the field as read as a whole; what the caller then takes from inside the value is not
// tracked, so unknown names in there are the caller's to check.
const json& FieldReader::ReadJson(std::string_view field) const {
    return Require(field);
}

}  // namespace engine
