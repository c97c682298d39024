/*
 * Keeps the parameters as pairs of name and value and finds them by a linear search in order of
 * declaration.
 */
#include "platform/engine/Animator.h"

#include <string>

#include "platform/engine/Console.h"
#include "platform/engine/SceneObject.h"

namespace engine {

// Declaring a name again keeps one entry with the later value: "Speed" at 1 and then at 2 leaves a
// single "Speed" of 2.
void Animator::AddParameter(std::string name, float value) {
    if (HasParameter(name)) {
        SetFloat(name, value);
        return;
    }
    _parameters.emplace_back(std::move(name), value);
}

bool Animator::HasParameter(std::string_view name) const {
    return Find(name) != nullptr;
}

float Animator::GetFloat(std::string_view name) const {
    const float* value = Find(name);
    return value != nullptr ? *value : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    for (auto& [parameterName, parameter] : _parameters) {
        if (parameterName == name) {
            parameter = value;
            return;
        }
    }
    Console::Error("Animator of '" + sceneObject().name() + "': no parameter '" + std::string(name) + "'");
}

// The pointer holds only until the next parameter is added, which may move the vector's storage.
const float* Animator::Find(std::string_view name) const {
    for (const auto& [parameterName, value] : _parameters) {
        if (parameterName == name)
            return &value;
    }
    return nullptr;
}

}  // namespace engine
