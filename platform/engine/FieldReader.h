#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace engine {

class Component;
class Material;
class ObjectTemplate;
class SceneObject;
class Shader;
class SceneFileReader;

// The value as a 32-bit integer; none when it is no integer or lies outside that range (the JSON
// library would wrap 18446744073709551615 to -1).
std::optional<int> Int32Of(const nlohmann::json& value);
// The number as a 32-bit float; none when it is no number or lies beyond the float range (1e39
// would read as infinity, which no position, size or speed can be).
std::optional<float> FloatOf(const nlohmann::json& value);
// [x, y, z] of such numbers; none when the value is not one.
std::optional<Vector3> Vector3Of(const nlohmann::json& value);
// What the errors say of a value that is not one of the above.
inline constexpr const char* kExpectedFloat = "expected a number from -3.4e38 to 3.4e38";
inline constexpr const char* kExpectedVector3 = "expected [x, y, z] of numbers from -3.4e38 to 3.4e38";

// Reads the editor fields of one component (or of one record nested in them) from a scene file
// or template. Every read checks the JSON type and raises DataError naming the file, the object
// and the field; a field that the component's reader never reads is refused as unknown once the
// reader returns. References name objects by their path in the same file:
//   object reference     {"object": "City/Block1"}          (null: none)
//   component reference  {"object": "Player", "component": "Renderer"}
// and assets by name: materials "CharRed", shaders "Diffuse", templates "Character".
class FieldReader {
public:
    bool Has(std::string_view field) const;

    float ReadFloat(std::string_view field) const;
    float ReadFloat(std::string_view field, float fallback) const;
    int ReadInt(std::string_view field) const;
    int ReadInt(std::string_view field, int fallback) const;
    bool ReadBool(std::string_view field) const;
    bool ReadBool(std::string_view field, bool fallback) const;
    std::string ReadString(std::string_view field) const;
    std::string ReadString(std::string_view field, std::string_view fallback) const;
    Vector3 ReadVector3(std::string_view field) const;
    Vector3 ReadVector3(std::string_view field, const Vector3& fallback) const;
    // [r, g, b] or [r, g, b, a]
    Color ReadColor(std::string_view field) const;
    Color ReadColor(std::string_view field, const Color& fallback) const;

    SceneObject* ReadObject(std::string_view field) const;
    std::vector<SceneObject*> ReadObjects(std::string_view field) const;
    Component* ReadComponent(std::string_view field) const;
    template <class T>
    T* ReadComponent(std::string_view field) const {
        return Expect<T>(ReadComponent(field), field);
    }
    template <class T>
    std::vector<T*> ReadComponents(std::string_view field) const {
        std::vector<T*> typed;
        for (Component* component : ReadComponentList(field))
            typed.push_back(Expect<T>(component, field));
        return typed;
    }

    Material* ReadMaterial(std::string_view field) const;
    const Shader* ReadShader(std::string_view field) const;
    const ObjectTemplate* ReadTemplate(std::string_view field) const;
    // The document of the data resource the field names (never null: a missing one is refused).
    const nlohmann::json& ReadDataResource(std::string_view field) const;

    // A nested record, and a list of them, read with the same rules.
    FieldReader ReadRecord(std::string_view field) const;
    std::vector<FieldReader> ReadRecords(std::string_view field) const;
    // The raw JSON of a field, for data that is not of the kinds above.
    const nlohmann::json& ReadJson(std::string_view field) const;

    // Raises DataError for `field` of this record (for checks of the component's own).
    [[noreturn]] void Fail(std::string_view field, const std::string& problem) const;

private:
    friend class SceneFileReader;

    struct Record;
    FieldReader(SceneFileReader& file, Record& record) : _file(&file), _record(&record) {}

    const nlohmann::json* Find(std::string_view field) const;
    const nlohmann::json& Require(std::string_view field) const;
    std::vector<Component*> ReadComponentList(std::string_view field) const;
    template <class T>
    T* Expect(Component* component, std::string_view field) const {
        if (component == nullptr)
            return nullptr;
        if (auto* typed = dynamic_cast<T*>(component))
            return typed;
        Fail(field, "the component is not of the expected type");
    }

    SceneFileReader* _file;
    Record* _record;
};

}  // namespace engine
