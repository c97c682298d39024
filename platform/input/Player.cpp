/*
 * Answers questions about actions by scanning the configuration's maps and reading the bound
 * elements' states. Entry i of _mapEnabled belongs to map i of the configuration, so the two lists
 * must keep the same length and order. Nothing is cached: an answer reflects the enabled maps and
 * element states of that moment.
 */
#include "platform/input/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace input {

// Both arguments are kept as references, so they must outlive the player.
Player::Player(const InputConfig& config, const ElementStates& states)
    : _config(config), _states(states), _mapEnabled(config.maps.size()) {
    for (const CustomControllerData& controller : config.customControllers)
        _customControllers.emplace_back(controller);
}

void Player::SetAllMapsEnabled(bool enabled) {
    std::fill(_mapEnabled.begin(), _mapEnabled.end(), std::uint8_t{enabled});
}

// Several maps may share a category, so the search goes on after a match.
void Player::SetMapsEnabled(bool enabled, int categoryId) {
    for (std::size_t i = 0; i < _config.maps.size(); ++i) {
        if (_config.maps[i].categoryId == categoryId)
            _mapEnabled[i] = enabled;
    }
}

bool Player::IsMapEnabled(int mapId) const {
    for (std::size_t i = 0; i < _config.maps.size(); ++i) {
        if (_config.maps[i].id == mapId)
            return _mapEnabled[i] != 0;
    }
    return false;
}

bool Player::IsCategoryEnabled(int categoryId) const {
    for (std::size_t i = 0; i < _config.maps.size(); ++i) {
        if (_config.maps[i].categoryId == categoryId && _mapEnabled[i])
            return true;
    }
    return false;
}

bool Player::GetButtonDown(int actionId) const {
    for (std::size_t i = 0; i < _config.maps.size(); ++i) {
        if (!_mapEnabled[i])
            continue;
        for (const ButtonBinding& binding : _config.maps[i].buttons) {
            if (binding.action == actionId && _states.WentDown(binding.element))
                return true;
        }
    }
    return false;
}

// The visitor can't stop the walk, so it ignores keys after the first. "First" follows the order
// of the maps, then of the buttons in a map.
int Player::KeyOf(int actionId) const {
    int first = -1;
    ForEachKeyOf(actionId, [&first](int key) {
        if (first < 0)
            first = key;
    });
    return first;
}

float Player::GetAxis(int actionId) const {
    float value = 0.0f;
    for (std::size_t i = 0; i < _config.maps.size(); ++i) {
        if (!_mapEnabled[i])
            continue;
        for (const AxisBinding& binding : _config.maps[i].axes) {
            float candidate = binding.action == actionId ? AxisValue(binding) : 0.0f;
            // Candidates of 0.3 and -0.8 give -0.8. The strict comparison lets the earlier binding
            // win a tie, as between 1 and -1.
            if (std::fabs(candidate) > std::fabs(value))
                value = candidate;
        }
    }
    return std::clamp(value, -1.0f, 1.0f);
}

// An analog element takes precedence over the key pair. With keys, positive alone gives 1,
// negative alone -1, and both together cancel to 0.
float Player::AxisValue(const AxisBinding& binding) const {
    if (binding.analog >= 0)
        return _states.Value(binding.analog);
    return static_cast<float>(_states.IsDown(binding.positive)) -
           static_cast<float>(_states.IsDown(binding.negative));
}

// The reference points into a vector that is filled in the constructor and not resized later, so
// it stays valid as long as the player.
CustomController& Player::GetCustomController(int id) {
    for (CustomController& controller : _customControllers) {
        if (controller.id() == id)
            return controller;
    }
    throw std::out_of_range("no custom controller " + std::to_string(id));
}

void Player::WriteCustomControllers(ElementStates& states) const {
    for (const CustomController& controller : _customControllers)
        controller.Write(states);
}

}  // namespace input
