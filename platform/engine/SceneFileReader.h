#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/ComponentTypes.h"
#include "platform/engine/FieldReader.h"
#include "platform/engine/LayerMatrix.h"
#include "platform/engine/SceneObject.h"

namespace engine {

class Resources;

struct FieldReader::Record {
    const nlohmann::json* fields;
    std::string objectPath;
    std::string fieldPrefix;  // "CharView." or "CharView._items[2]."
    std::vector<std::string> read;
};

// The scene file format (JSON). A scene file:
//   {"objects": [object...], "layerMatrix": {"ignore": [[13, 13], ...]}}
// ("layerMatrix" is optional: the listed layer pairs do not meet, all others do). A template:
//   {"object": object}
// An object:
//   {"name": "Player",            required; no "/" in it
//    "active": true,              default true
//    "layer": 13,                 0..31, default 0
//    "static": false,             default false
//    "position": [0, 0, 0],       local position, default zero
//    "rotation": [0, 90, 0],      local Euler angles in degrees, default zero
//    "scale": 1,                  uniform local scale, default 1
//    "components": [{"type": "Renderer", "enabled": true, "fields": {...}}, ...],
//    "children": [object...]}
// A component's type is a name registered in ComponentTypes; its fields are read by that type's
// reader (FieldReader), after every object of the file exists, so references may point anywhere
// in the same file. Unknown keys are refused.
struct SceneFileContent {
    std::vector<std::unique_ptr<SceneObject>> roots;
    std::optional<LayerMatrix> layerMatrix;
};

class SceneFileReader {
public:
    // Far beyond any real scene; a deeper one is refused rather than overflowing the stack.
    static constexpr int kMaxObjectDepth = 64;
    static constexpr int kMaxJsonDepth = 256;

    // `file` names the file in errors.
    SceneFileReader(std::string file, Resources& resources);
    SceneFileReader(const SceneFileReader&) = delete;
    SceneFileReader& operator=(const SceneFileReader&) = delete;
    ~SceneFileReader();

    // Raises DataError when the file cannot be read, is not JSON (a number beyond a double included)
    // or is nested deeper than kMaxJsonDepth.
    static nlohmann::json Parse(const std::filesystem::path& path);

    SceneFileContent ReadScene(const nlohmann::json& document);
    // Builds one object description (the "object" of a template).
    std::unique_ptr<SceneObject> ReadObject(const nlohmann::json& object);
    // Reads a flat record of fields (an asset that is not an object) with the same checks.
    void ReadRecord(const nlohmann::json& record, const std::function<void(const FieldReader&)>& read);

private:
    friend class FieldReader;

    struct PendingComponent {
        Component* component;
        const ComponentTypes::Type* type;
        const nlohmann::json* fields;
        std::string objectPath;
        std::string fieldPrefix;
    };

    [[noreturn]] void Fail(std::string_view object, std::string_view field, const std::string& problem) const;
    std::unique_ptr<SceneObject> BuildObject(const nlohmann::json& object, const std::string& parentPath,
                                             const std::string& where, int depth);
    void BuildComponents(SceneObject& object, const nlohmann::json& components, const std::string& path);
    void ReadAllFields();
    void ReadFields(const nlohmann::json& fields, std::string objectPath, std::string fieldPrefix,
                    const std::function<void(const FieldReader&)>& read);
    LayerMatrix ReadLayerMatrix(const nlohmann::json& matrix) const;

    // Used by FieldReader.
    FieldReader::Record& NewRecord(const nlohmann::json& fields, std::string objectPath,
                                   std::string fieldPrefix);
    SceneObject* ResolveObject(const nlohmann::json& reference, const FieldReader::Record& record,
                               std::string_view field) const;
    Component* ResolveComponent(const nlohmann::json& reference, const FieldReader::Record& record,
                                std::string_view field) const;
    SceneObject& FindReferenced(const nlohmann::json& reference, const FieldReader::Record& record,
                                std::string_view field, bool toComponent) const;
    Resources& resources() const { return _resources; }

    std::string _file;
    Resources& _resources;
    std::vector<PendingComponent> _pending;
    std::multimap<std::string, SceneObject*, std::less<>> _objectsByPath;
    std::unordered_map<const SceneObject*, std::vector<std::pair<std::string, Component*>>>
        _componentsByObject;
    std::deque<FieldReader::Record> _records;
};

}  // namespace engine
