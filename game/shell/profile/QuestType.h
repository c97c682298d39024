#pragma once

namespace crowd {

enum class QuestType {
    Reach = 0,    // one single report must carry at least the required count
    Combine = 1,  // the sum of all reports must reach the required count
};

}  // namespace crowd
