#pragma once

namespace crowd {

// The skins a character can wear.
enum class CharViewType {
    Default = 0,
    Barsa = 1,
    Hockey = 2,
    Flash = 3,
    Thief = 4,
    Ninja1 = 5,
    Police = 6,
    Baker = 7,
    Ninja2 = 8,
    Regular1 = 9,
    Regular2 = 10,
    Regular3 = 11,
    Regular4 = 12,
};

}  // namespace crowd
