/*
 * Keeps one object's JSON description and has a new SceneFileReader read it on each Build; the
 * Resources it points to is not owned and must outlive it.
 */
#include "platform/engine/ObjectTemplate.h"

#include "platform/engine/SceneFileReader.h"

namespace engine {

ObjectTemplate::ObjectTemplate(std::string name, std::string file, nlohmann::json object,
                               Resources& resources)
    : _name(std::move(name)), _file(std::move(file)), _object(std::move(object)), _resources(&resources) {}

bool ObjectTemplate::active() const {
    // A description without the key counts as active.
    return _object.value("active", true);
}

std::unique_ptr<SceneObject> ObjectTemplate::Build() const {
    return SceneFileReader(_file, *_resources).ReadObject(_object);
}

}  // namespace engine
