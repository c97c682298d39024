#include "game/shell/logging/LogManager.h"

#include <functional>
#include <map>
#include <string>

#include "game/shell/logging/DefaultLogger.h"

namespace crowd {

ILog& LogManager::GetLogger(std::string_view category) {
    using Loggers = std::map<std::string, std::unique_ptr<ILog>, std::less<>>;
    // Never destroyed: loggers held in statics are used by destructors that run at exit.
    static Loggers& _loggers = *new Loggers();

    auto found = _loggers.find(category);
    if (found == _loggers.end())
        found = _loggers.emplace(std::string(category), GetLoggerInstance(category)).first;
    return *found->second;
}

std::unique_ptr<ILog> LogManager::GetLoggerInstance(std::string_view category) {
    return std::make_unique<DefaultLogger>(category);
}

}  // namespace crowd
