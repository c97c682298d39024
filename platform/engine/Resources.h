#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {

class ComponentTypes;
class Material;
class ObjectTemplate;

// Assets by name, read from the assets folder on first use and kept:
//   text resources       resources/<name>.txt    (the whole text)
//   data resources       resources/<name>.json   (a JSON document the caller reads)
//   object templates     templates/<name>.json   (one scene object, see SceneFile.h)
//   materials            materials/<name>.json   (a shader name and a colour)
// A name is a relative path of plain segments ("names", "ui/icons"). A missing asset gives
// nullptr; a malformed one, or a bad name, raises DataError.
class Resources {
public:
    Resources(std::filesystem::path assetsFolder, const ComponentTypes& componentTypes);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    const std::filesystem::path& assetsFolder() const { return _assetsFolder; }
    const ComponentTypes& componentTypes() const { return _componentTypes; }

    const std::string* LoadText(std::string_view name);
    const nlohmann::json* LoadData(std::string_view name);
    const ObjectTemplate* LoadTemplate(std::string_view name);
    // The shared material asset; renderers hand out their own instances of it.
    Material* LoadMaterial(std::string_view name);

    // Where an asset of the given folder and extension lives; raises DataError for a bad name.
    std::filesystem::path PathOf(std::string_view folder, std::string_view name,
                                 std::string_view extension) const;

private:
    template <class T>
    using Cache = std::map<std::string, std::unique_ptr<T>, std::less<>>;

    std::filesystem::path _assetsFolder;
    const ComponentTypes& _componentTypes;
    Cache<std::string> _texts;
    Cache<nlohmann::json> _data;
    Cache<ObjectTemplate> _templates;
    Cache<Material> _materials;
};

}  // namespace engine
