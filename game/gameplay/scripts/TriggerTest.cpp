/*
 * Writes a log line whenever a collider enters or leaves the trigger, whichever collider it is.
 */
#include "game/gameplay/scripts/TriggerTest.h"

#include "game/shell/logging/LogManager.h"

namespace crowd {
namespace {

ILog& Log() {
    // The logger is looked up on first use and then kept.
    static ILog& log = LogManager::GetLogger("TriggerTest");
    return log;
}

}  // namespace

void TriggerTest::OnTriggerEnter(engine::Collider& /*other*/) {
    Log().Info("Tigger enter");
}

void TriggerTest::OnTriggerExit(engine::Collider& /*other*/) {
    Log().Info("Tigger exit");
}

}  // namespace crowd
