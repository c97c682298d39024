#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/input/Elements.h"

namespace input {

// Bad input data: names the file and the field (a path such as "maps[1].buttons[0].action").
class InputDataError : public std::runtime_error {
public:
    InputDataError(const std::string& file, const std::string& field, const std::string& problem);
};

struct ButtonBinding {
    int element = -1;  // a key
    int action = 0;
};

// An axis from an analog element, or from a pair of keys (positive gives +1, negative -1).
struct AxisBinding {
    int action = 0;
    int analog = -1;
    int positive = -1;
    int negative = -1;
};

// Which elements give which actions while the map is enabled.
struct InputMapData {
    int id = 0;
    int categoryId = 0;
    std::vector<ButtonBinding> buttons;
    std::vector<AxisBinding> axes;
};

struct CustomAxisData {
    int id = 0;
    int element = -1;  // the analog element the axis writes
};

// The keys that work the controls of the screen in front of the player, whatever map is enabled:
// they move the focus to the next or the previous control, or press the focused one.
struct ScreenKeysData {
    std::vector<int> next;
    std::vector<int> previous;
    std::vector<int> press;
};

struct CustomControllerData {
    int id = 0;
    std::vector<CustomAxisData> axes;
};

// The input-mapping configuration: actions and map categories are named in the file and referred to
// by name there; at run time only their ids remain.
struct InputConfig {
    ElementTable elements;
    // The actions' ids by name, for what names an action outside the maps (a button on a screen).
    std::map<std::string, int, std::less<>> actionIds;
    // The map categories' ids by name, for what watches the phases of a game (an input script).
    std::map<std::string, int, std::less<>> categoryIds;
    // What each action does, in a word or two for the keys' hints ("steer"); by action id, for the
    // actions the file gives one.
    std::map<int, std::string> actionHints;
    std::vector<InputMapData> maps;
    std::vector<CustomControllerData> customControllers;
    ScreenKeysData screenKeys;
    // A terminal reports presses but no releases: a key counts as held this long after its last press.
    double keyHoldSeconds = 0.5;
};

InputConfig ParseInputConfig(const nlohmann::json& document, const std::string& fileName);
InputConfig LoadInputConfig(const std::filesystem::path& file);

}  // namespace input
