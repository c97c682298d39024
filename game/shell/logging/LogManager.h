#pragma once

#include <memory>
#include <string_view>

#include "game/shell/logging/ILog.h"

namespace crowd {

// The process-wide registry of loggers by category. It is made at first use, only grows and lives
// until the process ends, so a logger held in a static stays valid in every static initialiser and
// destructor. Main thread only.
class LogManager {
public:
    LogManager() = delete;

    // The one logger of `category`, made at the first request: every holder of a category shares its
    // level and switch.
    static ILog& GetLogger(std::string_view category);

    // A new logger of `category` (level All, enabled) that is not registered.
    static std::unique_ptr<ILog> GetLoggerInstance(std::string_view category);
};

}  // namespace crowd
