/*
 * Turns parsed JSON into scene objects in two passes. The first pass builds the object tree,
 * creates the components, and notes objects by path and components by owner, while field data is
 * left queued. The second runs the type readers over that queue, so a reference is looked up in
 * maps that are already complete. Queue and records hold pointers into the JSON document, which
 * must therefore outlive the read. Problems leave through Fail as a DataError naming file, object
 * and field.
 */
#include "platform/engine/SceneFileReader.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>

#include "platform/engine/DataError.h"
#include "platform/engine/Resources.h"

namespace engine {
namespace {

using nlohmann::json;

// Static, because a pointer to it is kept in the pending queue and in the records long after the
// call that took it.
const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> allowed) {
    for (std::string_view name : allowed) {
        if (key == name)
            return true;
    }
    return false;
}

}  // namespace

SceneFileReader::SceneFileReader(std::string file, Resources& resources)
    : _file(std::move(file)), _resources(resources) {}

SceneFileReader::~SceneFileReader() = default;

json SceneFileReader::Parse(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    if (!stream)
        throw DataError(path.string(), "", "", "cannot be read");
    // The parser calls this at its events with the current nesting depth, so throwing here stops
    // an over-deep file during the parse. Returning true keeps the value just parsed.
    const auto limitDepth = [&path](int depth, json::parse_event_t, const json&) {
        if (depth > kMaxJsonDepth) {
            throw DataError(path.string(), "", "",
                            "is nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
        }
        return true;
    };
    try {
        return json::parse(stream, limitDepth);
    } catch (const json::exception& error) {  // bad syntax, and numbers beyond a double (1e309)
        throw DataError(path.string(), "", "", std::string("is not valid JSON: ") + error.what());
    }
}

// Does not return, which is what lets callers dereference an optional or iterator right after the
// check that calls it.
void SceneFileReader::Fail(std::string_view object, std::string_view field,
                           const std::string& problem) const {
    throw DataError(_file, std::string(object), std::string(field), problem);
}

SceneFileContent SceneFileReader::ReadScene(const json& document) {
    if (!document.is_object())
        Fail("", "", "a scene file is a JSON object");
    // Checked before anything is built, so a misspelled key such as "layermatrix" raises an error
    // instead of being silently ignored.
    for (const auto& [key, value] : document.items()) {
        if (!IsOneOf(key, {"objects", "layerMatrix"}))
            Fail("", key, "unknown key");
    }
    SceneFileContent content;
    const auto objects = document.find("objects");
    if (objects != document.end()) {
        if (!objects->is_array())
            Fail("", "objects", "expected an array of objects");
        // The label "objects[2]" stands for an object in errors until its name has been checked;
        // from then on its path is used. Roots start at depth 1.
        for (std::size_t i = 0; i < objects->size(); ++i) {
            content.roots.push_back(BuildObject((*objects)[i], "", "objects[" + std::to_string(i) + "]", 1));
        }
    }
    const auto matrix = document.find("layerMatrix");
    if (matrix != document.end())
        content.layerMatrix = ReadLayerMatrix(*matrix);
    // Runs after the last root is built. The roots vector may have grown meanwhile, but that moves
    // the owning pointers and not the objects, so the raw pointers in the maps still hold.
    ReadAllFields();
    return content;
}

// Same two passes as for a scene, with a single root. Its parent path is empty, so paths inside a
// template begin with the root's own name.
std::unique_ptr<SceneObject> SceneFileReader::ReadObject(const json& object) {
    std::unique_ptr<SceneObject> built = BuildObject(object, "", "object", 1);
    ReadAllFields();
    return built;
}

LayerMatrix SceneFileReader::ReadLayerMatrix(const json& matrix) const {
    if (!matrix.is_object())
        Fail("", "layerMatrix", "expected an object");
    // Rejects non-integers as well as numbers out of range, so the get<int> calls below cannot
    // fail: [13, 13] passes, [13, 32] and [13, "a"] do not.
    const auto isLayer = [](const json& layer) {
        const std::optional<int> number = Int32Of(layer);
        return number && *number >= 0 && *number < LayerMatrix::kLayerCount;
    };
    // Starts with no pair ignored. An empty "layerMatrix" object therefore still yields a matrix,
    // and SceneManager lets it replace the one in force, unlike a file without the key.
    LayerMatrix result;
    for (const auto& [key, value] : matrix.items()) {
        if (key != "ignore")
            Fail("", "layerMatrix." + key, "unknown key");
        if (!value.is_array())
            Fail("", "layerMatrix.ignore", "expected an array of layer pairs");
        for (const json& pair : value) {
            if (!pair.is_array() || pair.size() != 2 || !isLayer(pair[0]) || !isLayer(pair[1])) {
                Fail("", "layerMatrix.ignore", "expected pairs of layers 0..31, found " + pair.dump());
            }
            result.Set(pair[0].get<int>(), pair[1].get<int>(), false);
        }
    }
    return result;
}

// Sets the object's own properties, registers its path, adds components, then recurses into
// children. A child is complete before it is attached, and stays parentless until then, as
// AddChild demands. Ownership passes to the caller.
std::unique_ptr<SceneObject> SceneFileReader::BuildObject(const json& object, const std::string& parentPath,
                                                          const std::string& where, int depth) {
    if (!object.is_object())
        Fail(where, "", "an object is a JSON object");
    // With the limit at 64, a root is level 1, level 64 is accepted and level 65 is refused. The
    // error names the parent, since this object has no checked name yet.
    if (depth > kMaxObjectDepth) {  // each level costs a frame of this builder's stack
        Fail(parentPath, "children",
             "objects are nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    // The slash separates names in a path, so a name containing one could not be told from a
    // parent and child.
    const auto name = object.find("name");
    if (name == object.end() || !name->is_string() || name->get<std::string>().empty() ||
        name->get<std::string>().find('/') != std::string::npos) {
        Fail(where, "name", "expected a non-empty name without \"/\"");
    }
    // Under parent "Player", the name "Hand" gives "Player/Hand"; a root's path is its bare name.
    const std::string path =
        parentPath.empty() ? name->get<std::string>() : parentPath + "/" + name->get<std::string>();
    auto built = std::make_unique<SceneObject>(name->get<std::string>());
    Transform& transform = built->transform();

    auto expectVector = [&](const json& value, std::string_view key) {
        const std::optional<Vector3> vector = Vector3Of(value);
        if (!vector)
            Fail(path, key, kExpectedVector3);
        return *vector;
    };
    // json iterates keys in sorted order, so the order in the file has no effect. Components and
    // children are left for after the loop, when the object's own properties are set.
    for (const auto& [key, value] : object.items()) {
        if (key == "name")
            continue;
        if (key == "active" || key == "static") {
            if (!value.is_boolean())
                Fail(path, key, "expected true or false");
            if (key == "active") {
                built->SetActive(value.get<bool>());
            } else {
                built->isStatic(value.get<bool>());
            }
        } else if (key == "layer") {
            const std::optional<int> layer = Int32Of(value);
            if (!layer || *layer < 0 || *layer >= SceneObject::kLayerCount)
                Fail(path, key, "expected a layer from 0 to 31");
            built->layer(*layer);
        } else if (key == "position") {
            transform.localPosition(expectVector(value, key));
        } else if (key == "rotation") {
            transform.localEulerAngles(expectVector(value, key));
        } else if (key == "scale") {
            const std::optional<float> scale = FloatOf(value);
            if (!scale)
                Fail(path, key, kExpectedFloat);
            transform.localScale(*scale);
        } else if (key != "components" && key != "children") {
            Fail(path, key, "unknown key");
        }
    }
    // The multimap accepts duplicates on purpose: two siblings named "Coin" both load, and an
    // error arises only if a reference uses their shared path.
    _objectsByPath.emplace(path, built.get());
    if (const auto components = object.find("components"); components != object.end()) {
        BuildComponents(*built, *components, path);
    }
    if (const auto children = object.find("children"); children != object.end()) {
        if (!children->is_array())
            Fail(path, "children", "expected an array of objects");
        for (std::size_t i = 0; i < children->size(); ++i) {
            built->AddChild(
                BuildObject((*children)[i], path, path + ": children[" + std::to_string(i) + "]", depth + 1));
        }
    }
    return built;
}

// Creates the components in file order but reads none of their fields, because a field may refer
// to an object that is not built yet.
void SceneFileReader::BuildComponents(SceneObject& object, const json& components, const std::string& path) {
    if (!components.is_array())
        Fail(path, "components", "expected an array of components");
    for (std::size_t i = 0; i < components.size(); ++i) {
        const json& entry = components[i];
        const std::string where = "components[" + std::to_string(i) + "]";
        if (!entry.is_object())
            Fail(path, where, "a component is a JSON object");
        const auto typeName = entry.find("type");
        if (typeName == entry.end() || !typeName->is_string())
            Fail(path, where + ".type", "expected a type name");
        const ComponentTypes::Type* type = _resources.componentTypes().Find(typeName->get<std::string>());
        if (type == nullptr)
            Fail(path, where + ".type", "no component type named '" + typeName->get<std::string>() + "'");
        // A component without "fields" still goes through its reader, with an empty record.
        const json* fields = &EmptyObject();
        bool enabled = true;
        for (const auto& [key, value] : entry.items()) {
            if (key == "type")
                continue;
            if (key == "enabled") {
                if (!value.is_boolean())
                    Fail(path, where + ".enabled", "expected true or false");
                enabled = value.get<bool>();
            } else if (key == "fields") {
                if (!value.is_object())
                    Fail(path, where + ".fields", "expected an object of fields");
                // Points into the document rather than copying, so the document has to stay alive
                // and unchanged until ReadAllFields is done.
                fields = &value;
            } else {
                Fail(path, where + "." + key, "unknown key");
            }
        }
        Component& component = object.AddComponent(type->create());
        component.enabled(enabled);
        // File order matters here: when an object has two components of one type, ResolveComponent
        // returns the earlier.
        _componentsByObject[&object].emplace_back(type->name, &component);
        // The prefix puts the type into error messages: field "size" of a Renderer is reported as
        // "Renderer.size".
        _pending.push_back({&component, type, fields, path, type->name + "."});
    }
}

void SceneFileReader::ReadAllFields() {
    for (const PendingComponent& pending : _pending) {
        // A type without a reader still passes through ReadFields, so any field given for it is
        // refused as unknown.
        ReadFields(*pending.fields, pending.objectPath, pending.fieldPrefix, [&](const FieldReader& fields) {
            if (pending.type->read)
                pending.type->read(*pending.component, fields);
        });
    }
    _pending.clear();
}

// Empty path and prefix make errors name just the field. References in such a record resolve
// against objects this reader has built.
void SceneFileReader::ReadRecord(const json& record, const std::function<void(const FieldReader&)>& read) {
    if (!record.is_object())
        Fail("", "", "expected a JSON object");
    ReadFields(record, "", "", read);
}

void SceneFileReader::ReadFields(const json& fields, std::string objectPath, std::string fieldPrefix,
                                 const std::function<void(const FieldReader&)>& read) {
    // Records are appended while the reader runs, so this index marks where the current batch
    // starts. Earlier batches were checked by their own call.
    const std::size_t firstRecord = _records.size();
    FieldReader::Record& record = NewRecord(fields, std::move(objectPath), std::move(fieldPrefix));
    try {
        read(FieldReader(*this, record));
    } catch (const DataError&) {
        // Already names its place in the file; wrapping it again would hide the exact field.
        throw;
    } catch (const std::exception& error) {  // a reader's own check: place it in the file
        // Keeps the part before the first dot, so "Renderer." becomes "Renderer". With an empty
        // prefix find returns npos and substr yields an empty name.
        const std::string_view component =
            std::string_view(record.fieldPrefix).substr(0, record.fieldPrefix.find('.'));
        Fail(record.objectPath, component, error.what());
    }
    // Every field of the record and of the records nested in it must have been read.
    for (std::size_t i = firstRecord; i < _records.size(); ++i) {
        const FieldReader::Record& checked = _records[i];
        // Walks the keys present in the file, not those the reader asked for, so a missing
        // optional field is no error here while a misspelled one is.
        for (const auto& [key, value] : checked.fields->items()) {
            if (std::find(checked.read.begin(), checked.read.end(), key) == checked.read.end()) {
                Fail(checked.objectPath, checked.fieldPrefix + key, "unknown field");
            }
        }
    }
}

// Appending to the end of a deque leaves references to its elements valid, so an outer record can
// stay in use while nested ones are added. A vector would break that.
FieldReader::Record& SceneFileReader::NewRecord(const json& fields, std::string objectPath,
                                                std::string fieldPrefix) {
    return _records.emplace_back(
        FieldReader::Record{&fields, std::move(objectPath), std::move(fieldPrefix), {}});
}

SceneObject* SceneFileReader::ResolveObject(const json& reference, const FieldReader::Record& record,
                                            std::string_view field) const {
    // A JSON null is a deliberate "no reference" and gives nullptr; a path that leads nowhere is
    // an error instead.
    if (reference.is_null())
        return nullptr;
    return &FindReferenced(reference, record, field, false);
}

Component* SceneFileReader::ResolveComponent(const json& reference, const FieldReader::Record& record,
                                             std::string_view field) const {
    if (reference.is_null())
        return nullptr;
    SceneObject& object = FindReferenced(reference, record, field, true);
    // Indexing a const json needs the key to exist. FindReferenced has just checked that, because
    // it was called with toComponent set.
    const auto& typeName = reference["component"].get_ref<const std::string&>();
    const auto components = _componentsByObject.find(&object);
    if (components != _componentsByObject.end()) {
        for (const auto& [name, component] : components->second) {
            if (name == typeName)
                return component;
        }
    }
    Fail(record.objectPath, record.fieldPrefix + std::string(field),
         "object '" + reference["object"].get<std::string>() + "' has no " + typeName);
}

SceneObject& SceneFileReader::FindReferenced(const json& reference, const FieldReader::Record& record,
                                             std::string_view field, bool toComponent) const {
    const std::string fieldName = record.fieldPrefix + std::string(field);
    // The exact size refuses extra keys, so a component reference is rejected where an object is
    // expected. The is_object test comes first because the later tests rely on it.
    const bool wellFormed =
        reference.is_object() && reference.size() == (toComponent ? 2u : 1u) &&
        reference.contains("object") && reference["object"].is_string() &&
        (!toComponent || (reference.contains("component") && reference["component"].is_string()));
    if (!wellFormed) {
        Fail(record.objectPath, fieldName,
             toComponent ? R"(expected {"object": "path", "component": "Type"} or null)"
                         : R"(expected {"object": "path"} or null)");
    }
    const auto& path = reference["object"].get_ref<const std::string&>();
    // An empty range means no such object, and a second element means the path is ambiguous. Both
    // are refused rather than picking one.
    const auto [first, last] = _objectsByPath.equal_range(path);
    if (first == last)
        Fail(record.objectPath, fieldName, "no object at '" + path + "'");
    if (std::next(first) != last)
        Fail(record.objectPath, fieldName, "more than one object at '" + path + "'");
    return *first->second;
}

}  // namespace engine
