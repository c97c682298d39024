/*
 * Builds the input configuration from JSON, turning the names used in the file into element
 * indexes and ids. Custom controllers extend the element table first, then the declared actions
 * and categories are collected, and the maps are resolved against all of these. The first problem
 * found throws an InputDataError with the path of the field, so a caller gets a complete
 * configuration or none.
 */
#include "platform/input/InputConfig.h"

#include <map>
#include <set>

#include "platform/input/JsonReader.h"

namespace input {
namespace {

using Json = nlohmann::json;

// Reads a list of {"name", "id"} entries into a name table with unique names and ids.
std::map<std::string, int> ReadIds(const JsonReader& reader, const Json& document, const char* key) {
    // The map alone would catch a repeated name but not two names sharing an id, so the ids are
    // also kept in a set.
    std::map<std::string, int> ids;
    std::set<int> seen;
    const Json& entries = reader.Array(document, "", key);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string path = Item(key, i);
        std::string name = reader.String(entries[i], path, "name");
        int id = reader.Int(entries[i], path, "id");
        if (!seen.insert(id).second || !ids.emplace(std::move(name), id).second)
            reader.Fail(path, "repeats a name or an id");
    }
    return ids;
}

// Resolves the names in input maps. It keeps references to the reader and the element table, so
// both must outlive it, while the action and category tables are its own copies.
class MapReader {
public:
    MapReader(const JsonReader& reader, const Json& document, const ElementTable& elements)
        : _reader(reader),
          _actions(ReadIds(reader, document, "actions")),
          _categories(ReadIds(reader, document, "categories")),
          _elements(elements) {}

    const std::map<std::string, int>& actions() const { return _actions; }
    const std::map<std::string, int>& categories() const { return _categories; }

    // Both "buttons" and "axes" must be present, though either may be an empty array. Bindings
    // keep the file's order, and the same element or action may appear in several of them.
    InputMapData Read(const Json& map, const std::string& path) const {
        InputMapData data;
        data.id = _reader.Int(map, path, "id");
        data.categoryId = Lookup(_categories, _reader.String(map, path, "category"), path + ".category");
        const Json& buttons = _reader.Array(map, path, "buttons");
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const std::string item = path + "." + Item("buttons", i);
            data.buttons.push_back(
                {Element(buttons[i], item, "element", ElementKind::Key), Action(buttons[i], item)});
        }
        const Json& axes = _reader.Array(map, path, "axes");
        for (std::size_t i = 0; i < axes.size(); ++i)
            data.axes.push_back(ReadAxis(axes[i], path + "." + Item("axes", i)));
        return data;
    }

private:
    // An "element" field decides the form: with it, any "positive" or "negative" is ignored and
    // the key indexes stay -1; without it, both keys are required and analog stays -1.
    AxisBinding ReadAxis(const Json& axis, const std::string& path) const {
        AxisBinding binding;
        binding.action = Action(axis, path);
        if (axis.contains("element")) {
            binding.analog = Element(axis, path, "element", ElementKind::Analog);
        } else {
            binding.positive = Element(axis, path, "positive", ElementKind::Key);
            binding.negative = Element(axis, path, "negative", ElementKind::Key);
        }
        return binding;
    }

    int Action(const Json& binding, const std::string& path) const {
        return Lookup(_actions, _reader.String(binding, path, "action"), path + ".action");
    }

    // The kind is checked as well as the name, so a button cannot be bound to "StickX", nor the
    // analog side of an axis to "Space".
    int Element(const Json& binding, const std::string& path, const char* key, ElementKind kind) const {
        const std::string field = path + "." + key;
        int element = _elements.Find(_reader.String(binding, path, key));
        if (element < 0)
            _reader.Fail(field, "names no input element");
        if (_elements.Kind(element) != kind)
            _reader.Fail(field, kind == ElementKind::Key ? "must name a key" : "must name an analog element");
        return element;
    }

    int Lookup(const std::map<std::string, int>& ids, const std::string& name,
               const std::string& field) const {
        auto found = ids.find(name);
        if (found == ids.end())
            _reader.Fail(field, "\"" + name + "\" is not declared");
        return found->second;
    }

    const JsonReader& _reader;
    std::map<std::string, int> _actions;
    std::map<std::string, int> _categories;
    const ElementTable& _elements;
};

// The optional "hint" of each action.
void ReadActionHints(const JsonReader& reader, const Json& document, InputConfig& config) {
    // Runs after MapReader has read the same array and refused repeated ids, so emplace cannot
    // drop a second hint for an action.
    const Json& entries = reader.Array(document, "", "actions");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].contains("hint"))
            config.actionHints.emplace(reader.Int(entries[i], Item("actions", i), "id"),
                                       reader.String(entries[i], Item("actions", i), "hint"));
    }
}

// The optional "screenKeys": {"next": [keys], "previous": [keys], "press": [keys]}.
void ReadScreenKeys(const JsonReader& reader, const Json& document, InputConfig& config) {
    // The section is optional, but once present it needs all three lists, each possibly empty. The
    // early return also guards the lookup below, as operator[] on a const document must not be
    // given a missing key.
    if (!document.contains("screenKeys"))
        return;
    const Json& screenKeys = document["screenKeys"];
    const auto read = [&](const char* role, std::vector<int>& keys) {
        const Json& names = reader.Array(screenKeys, "screenKeys", role);
        for (std::size_t i = 0; i < names.size(); ++i) {
            const std::string path = std::string("screenKeys.") + Item(role, i);
            if (!names[i].is_string())
                reader.Fail(path, "must be a key's name");
            const int key = config.elements.Find(names[i].get<std::string>());
            if (key < 0 || config.elements.Kind(key) != ElementKind::Key)
                reader.Fail(path, "must name a key");
            keys.push_back(key);
        }
    };
    read("next", config.screenKeys.next);
    read("previous", config.screenKeys.previous);
    read("press", config.screenKeys.press);
}

// Each axis becomes a new analog element that maps can bind by name. With the keys and the stick
// at 0 to 46, the first axis in the file gets index 47, the next 48.
void ReadCustomControllers(const JsonReader& reader, const Json& document, InputConfig& config) {
    const Json& controllers = reader.Array(document, "", "customControllers");
    for (std::size_t c = 0; c < controllers.size(); ++c) {
        const std::string path = Item("customControllers", c);
        CustomControllerData controller;
        controller.id = reader.Int(controllers[c], path, "id");
        const Json& axes = reader.Array(controllers[c], path, "axes");
        for (std::size_t a = 0; a < axes.size(); ++a) {
            const std::string axisPath = path + "." + Item("axes", a);
            std::string name = reader.String(axes[a], axisPath, "name");
            // Add extends the table at once, so this check covers keys, the stick and every
            // earlier axis, including those of other controllers. A repeated name would otherwise
            // make Find return only the first element.
            if (config.elements.Find(name) >= 0)
                reader.Fail(axisPath + ".name", "repeats the name of an input element");
            controller.axes.push_back({reader.Int(axes[a], axisPath, "id"),
                                       config.elements.Add(std::move(name), ElementKind::Analog)});
        }
        config.customControllers.push_back(std::move(controller));
    }
}

}  // namespace

// With file "input.json" and field "maps[0].id", the message starts "input.json: maps[0].id "; an
// empty field leaves out both the path and its space.
InputDataError::InputDataError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error(file + ": " + (field.empty() ? "" : field + " ") + problem) {}

InputConfig ParseInputConfig(const Json& document, const std::string& fileName) {
    JsonReader reader(fileName);
    InputConfig config;
    config.keyHoldSeconds = reader.Number(document, "", "keyHoldSeconds");
    // A terminal repeats a held key twice a second or more often; a longer hold only keeps keys down.
    if (!(config.keyHoldSeconds > 0.0 && config.keyHoldSeconds <= 10.0))
        reader.Fail("keyHoldSeconds", "must be above 0 and at most 10");
    // Must come before the maps are read: a binding to a custom axis is found only once the axis
    // is in the element table.
    ReadCustomControllers(reader, document, config);
    MapReader maps(reader, document, config.elements);
    config.actionIds.insert(maps.actions().begin(), maps.actions().end());
    config.categoryIds.insert(maps.categories().begin(), maps.categories().end());
    ReadActionHints(reader, document, config);
    ReadScreenKeys(reader, document, config);
    const Json& entries = reader.Array(document, "", "maps");
    std::set<int> mapIds;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        config.maps.push_back(maps.Read(entries[i], Item("maps", i)));
        // Ids must be unique across all maps, whatever their categories. The map is already in the
        // list here, but a failure discards the whole configuration.
        if (!mapIds.insert(config.maps.back().id).second)
            reader.Fail(Item("maps", i) + ".id", "repeats a map id");
    }
    return config;
}

InputConfig LoadInputConfig(const std::filesystem::path& file) {
    return ParseInputConfig(JsonReader::ReadFile(file), file.string());
}

}  // namespace input
