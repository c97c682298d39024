#pragma once

#include <cstdint>
#include <vector>

#include "platform/input/CustomController.h"
#include "platform/input/Elements.h"
#include "platform/input/InputConfig.h"

namespace input {

// One player's input maps and custom controllers. Every map starts disabled. An action answers only
// through the maps enabled at the moment it is asked, so switching maps inside a frame changes the
// answers of the later questions of that frame.
class Player {
public:
    Player(const InputConfig& config, const ElementStates& states);
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    void SetAllMapsEnabled(bool enabled);
    void SetMapsEnabled(bool enabled, int categoryId);
    // False for a map id that no map has.
    bool IsMapEnabled(int mapId) const;
    // Whether a map of the category is enabled.
    bool IsCategoryEnabled(int categoryId) const;

    // Whether a key bound to the action went down in this frame: a key held over many frames
    // answers true once.
    bool GetButtonDown(int actionId) const;
    // The first key that presses the action in an enabled map; -1 when none does.
    int KeyOf(int actionId) const;
    // Calls `visit(key)` for every key that presses the action in an enabled map.
    template <class Visit>
    void ForEachKeyOf(int actionId, Visit&& visit) const {
        for (std::size_t i = 0; i < _config.maps.size(); ++i) {
            if (!_mapEnabled[i])
                continue;
            for (const ButtonBinding& binding : _config.maps[i].buttons) {
                if (binding.action == actionId)
                    visit(binding.element);
            }
        }
    }
    // The axes of the enabled maps.
    template <class Visit>
    void ForEachEnabledAxis(Visit&& visit) const {
        for (std::size_t i = 0; i < _config.maps.size(); ++i) {
            if (!_mapEnabled[i])
                continue;
            for (const AxisBinding& binding : _config.maps[i].axes)
                visit(binding);
        }
    }
    // The action's axis value, -1 to 1; of several bindings the one farthest from zero.
    float GetAxis(int actionId) const;

    // Throws std::out_of_range for an id that no custom controller has.
    CustomController& GetCustomController(int id);
    void WriteCustomControllers(ElementStates& states) const;

private:
    float AxisValue(const AxisBinding& binding) const;

    const InputConfig& _config;
    const ElementStates& _states;
    std::vector<std::uint8_t> _mapEnabled;
    std::vector<CustomController> _customControllers;
};

}  // namespace input
