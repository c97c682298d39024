/*
 * Loads text, JSON data, object templates and materials by name, with one map for each kind. Each
 * Load method gives Cached a function that gets its path from PathOf, leaves the entry empty when
 * no such file exists, and otherwise fills it. The maps own the assets and keep them once loaded,
 * so a returned pointer then stays valid as long as this object.
 */
#include "platform/engine/Resources.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/DataError.h"
#include "platform/engine/Material.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/SceneFileReader.h"

namespace engine {
namespace {

// A name is a relative path of plain segments, so that it can only reach into its folder.
bool IsPlainName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/')
        return false;
    std::size_t start = 0;
    // For "ui/icons" the segments are 0..2 and 3..8. After the last slash find returns npos, which
    // min turns into the name's length; start then becomes 9, past the size of 8, and the loop
    // ends.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view segment = name.substr(start, end - start);
        // A backslash separates folders on Windows and a NUL ends a path given to the system, so
        // either could make the opened path differ from the checked one.
        if (segment.empty() || segment == "." || segment == ".." ||
            segment.find('\\') != std::string_view::npos || segment.find('\0') != std::string_view::npos) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// Finds `name` in `cache`, or fills the entry with `load` (which may leave it empty: no asset).
// An asset that fails to load leaves no entry, so that every later request reports the fault.
template <class T, class Cache, class Load>
T* Cached(Cache& cache, std::string_view name, Load load) {
    // An entry that exists is the answer even when empty, so a missing asset gives nullptr again
    // without another look at the disk. A file added later under that name is therefore not
    // noticed.
    if (const auto found = cache.find(name); found != cache.end())
        return found->second.get();
    const auto entry = cache.try_emplace(std::string(name)).first;  // stays valid while `load` adds others
    try {
        load(entry->second);
    } catch (...) {
        // Also frees an asset that was stored before its own checks failed, as LoadTemplate does.
        cache.erase(entry);
        throw;
    }
    return entry->second.get();
}

}  // namespace

// componentTypes is kept by reference and must outlive this object.
Resources::Resources(std::filesystem::path assetsFolder, const ComponentTypes& componentTypes)
    : _assetsFolder(std::move(assetsFolder)), _componentTypes(componentTypes) {}

// Defined here because deleting through unique_ptr needs the complete ObjectTemplate and Material,
// which the header only declares.
Resources::~Resources() = default;

std::filesystem::path Resources::PathOf(std::string_view folder, std::string_view name,
                                        std::string_view extension) const {
    // Joined before the name is checked because the error carries the path; nothing here touches
    // the disk.
    std::filesystem::path path = _assetsFolder / folder / (std::string(name) + std::string(extension));
    if (!IsPlainName(name))
        throw DataError(path.string(), "", "", "not a plain asset name: '" + std::string(name) + "'");
    return path;
}

const std::string* Resources::LoadText(std::string_view name) {
    return Cached<std::string>(_texts, name, [&](std::unique_ptr<std::string>& entry) {
        const std::filesystem::path path = PathOf("resources", name, ".txt");
        if (!std::filesystem::is_regular_file(path))
            return;
        // Binary mode keeps the bytes as they are in the file, with no line-end conversion.
        std::ifstream stream(path, std::ios::binary);
        if (!stream)
            throw DataError(path.string(), "", "", "cannot be read");
        entry = std::make_unique<std::string>(std::istreambuf_iterator<char>(stream),
                                              std::istreambuf_iterator<char>());
    });
}

const nlohmann::json* Resources::LoadData(std::string_view name) {
    return Cached<nlohmann::json>(_data, name, [&](std::unique_ptr<nlohmann::json>& entry) {
        const std::filesystem::path path = PathOf("resources", name, ".json");
        if (std::filesystem::is_regular_file(path)) {
            entry = std::make_unique<nlohmann::json>(SceneFileReader::Parse(path));
        }
    });
}

const ObjectTemplate* Resources::LoadTemplate(std::string_view name) {
    return Cached<ObjectTemplate>(_templates, name, [&](std::unique_ptr<ObjectTemplate>& entry) {
        const std::filesystem::path path = PathOf("templates", name, ".json");
        if (!std::filesystem::is_regular_file(path))
            return;
        nlohmann::json document = SceneFileReader::Parse(path);
        // The size test refuses extra keys and contains refuses a wrong one, so indexing "object"
        // below finds an existing value and cannot insert a null.
        if (!document.is_object() || document.size() != 1 || !document.contains("object")) {
            throw DataError(path.string(), "", "",
                            "a template file is a JSON object with the one key \"object\"");
        }
        // Listed before it is checked, so that the template's own fields may name it.
        entry = std::make_unique<ObjectTemplate>(std::string(name), path.string(),
                                                 std::move(document["object"]), *this);
        // The copy is built only for its checks and freed at once. If Build throws, Cached drops
        // the entry stored above and passes the error on.
        entry->Build();  // refuses bad data now rather than at the first copy
    });
}

// The caller gets the cached object itself, so a change made through this pointer shows wherever
// the asset is drawn with directly. Renderer::material() gives a copy to change instead.
Material* Resources::LoadMaterial(std::string_view name) {
    return Cached<Material>(_materials, name, [&](std::unique_ptr<Material>& entry) {
        const std::filesystem::path path = PathOf("materials", name, ".json");
        if (!std::filesystem::is_regular_file(path))
            return;
        SceneFileReader(path.string(), *this)
            .ReadRecord(SceneFileReader::Parse(path), [&](const FieldReader& fields) {
                const Shader* shader = fields.ReadShader("shader");
                // Fail must not return, since the shader is dereferenced right after it.
                if (shader == nullptr)
                    fields.Fail("shader", "a material needs a shader");
                entry = std::make_unique<Material>(std::string(name), *shader);
                entry->color(fields.ReadColor("color", Color{1.0f, 1.0f, 1.0f, 1.0f}));
            });
    });
}

}  // namespace engine
