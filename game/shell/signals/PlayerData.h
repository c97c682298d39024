#pragma once

#include <string>

namespace crowd {

// One row of the final scores: a crowd leader as the match left it.
class PlayerData {
public:
    std::string Name;
    int Score = 0;  // followers at game over; 0 for a killed leader
    bool IsPlayer = false;
    bool IsKilled = false;
};

}  // namespace crowd
