#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

class Resources;
class SceneObject;

// An object template from the resources: the description of one scene object with its
// components and children, checked when it is loaded. Every copy is built afresh from it and
// keeps the template's active flag.
class ObjectTemplate {
public:
    ObjectTemplate(std::string name, std::string file, nlohmann::json object, Resources& resources);

    const std::string& name() const { return _name; }
    const std::string& file() const { return _file; }
    // The active flag of the template's root object (and so of every fresh copy).
    bool active() const;

    // A fresh copy, built on its own (not yet in a scene). Raises DataError on bad data.
    std::unique_ptr<SceneObject> Build() const;

private:
    std::string _name;
    std::string _file;
    nlohmann::json _object;
    Resources* _resources;
};

}  // namespace engine
