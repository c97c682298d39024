#pragma once

#include <nlohmann/json.hpp>

#include "platform/input/InputConfig.h"

namespace input::test_support {

// Two categories: 1 ("Menu") with a button on Enter and one on K, 2 ("Play") with an axis on the
// arrows and the stick; the maps' ids are 10 and 20.
inline nlohmann::json SmallConfigJson() {
    return nlohmann::json::parse(R"({
      "keyHoldSeconds": 0.5,
      "actions": [{"name": "Go", "id": 21}, {"name": "Open", "id": 34}, {"name": "Steer", "id": 5}],
      "categories": [{"name": "Menu", "id": 1}, {"name": "Play", "id": 2}],
      "customControllers": [{"id": 0, "axes": [{"id": 2, "name": "TouchX"}]}],
      "maps": [
        {"id": 10, "category": "Menu", "axes": [],
         "buttons": [{"action": "Go", "element": "Enter"}, {"action": "Open", "element": "K"}]},
        {"id": 20, "category": "Play", "buttons": [],
         "axes": [{"action": "Steer", "positive": "Right", "negative": "Left"},
                  {"action": "Steer", "element": "StickX"},
                  {"action": "Steer", "element": "TouchX"}]}
      ]})");
}

inline InputConfig SmallConfig() {
    return ParseInputConfig(SmallConfigJson(), "small.json");
}

}  // namespace input::test_support
