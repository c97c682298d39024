#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/logging/ILog.h"
#include "game/shell/logging/LogManager.h"
#include "game/shell/services/IRandomService.h"
#include "platform/engine/Resources.h"

namespace crowd {

// Random names for the bots, from the text resource "names": one name per line, where a carriage
// return and a line feed each end a line, lines blank after trimming are skipped, and the names keep
// the spaces around them. Bytes that are not UTF-8 become U+FFFD, and a name ends at 35 UTF-16 code
// units, the longest the name form accepts. A resource without a name (or no resource) is reported as an
// error, and every bot is then named "Bot".
class NamesController {
public:
    NamesController(std::shared_ptr<IRandomService> randomService, engine::Resources& resources);

    // Every name is equally likely, the same one may come again. Valid while the controller lives.
    const std::string& GetRandomName() const;

private:
    inline static ILog& Log = LogManager::GetLogger("NamesController");

    std::vector<std::string> _names;
    std::shared_ptr<IRandomService> _randomService;
};

}  // namespace crowd
