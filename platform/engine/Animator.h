#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

// Plays its object's animations; the game steers it through float parameters, which its
// controller declares (the scene file's "parameters"). Setting an undeclared parameter writes an
// error line to the console and changes nothing.
class Animator : public Component {
public:
    void AddParameter(std::string name, float value);
    bool HasParameter(std::string_view name) const;
    // 0 for an undeclared parameter.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

private:
    const float* Find(std::string_view name) const;

    std::vector<std::pair<std::string, float>> _parameters;
};

}  // namespace engine
