#pragma once

#include <string>

namespace crowd {

// A quest's progress as the start screen shows it.
struct QuestProgress {
    std::string FormattedDescription;
    int RequiredCount = 0;
    int CurrentCount = 0;  // not limited to RequiredCount; for a Reach quest, the latest report
};

}  // namespace crowd
