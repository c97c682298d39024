#pragma once

#include <initializer_list>
#include <string_view>

#include "game/shell/logging/FormatArgument.h"
#include "game/shell/logging/LogLevel.h"

namespace crowd {

using FormatArguments = std::initializer_list<FormatArgument>;

// A logger of one category. `Info` and `Err` write their message as it is; `InfoF` and `ErrF` fill
// the placeholders "{0}", "{1}" ... of their message with the arguments (see AppendCompositeFormat).
class ILog {
public:
    virtual ~ILog() = default;

    virtual void Level(LogLevel level) = 0;
    virtual void IsEnabled(bool enabled) = 0;

    virtual void Info(std::string_view msg) = 0;
    virtual void InfoF(std::string_view msg, FormatArguments objects) = 0;
    virtual void Err(std::string_view msg) = 0;
    virtual void ErrF(std::string_view msg, FormatArguments objects) = 0;
};

}  // namespace crowd
