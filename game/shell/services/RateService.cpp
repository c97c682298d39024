/*
 * Builds a store address from an application id and hands it to the platform once the id has
 * passed a character check.
 */
#include "game/shell/services/RateService.h"

#include "game/shell/logging/LogManager.h"
#include "game/shell/settings/Settings.h"
#include "platform/engine/Application.h"

namespace crowd {
namespace {

ILog& Log() {
    static ILog& log = LogManager::GetLogger("RateService");
    return log;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// A small state machine: `atNameStart` holds before the first character and after each dot, where
// only a letter may follow. "a..b" fails at the second dot, "a.b." and an empty id fail at the
// final test, and "game" fails there with one name.
bool IsPackageName(std::string_view id) {
    int names = 0;
    bool atNameStart = true;
    for (const char c : id) {
        if (atNameStart) {
            if (!IsLetter(c))
                return false;
            atNameStart = false;
            ++names;
        } else if (c == '.') {
            atNameStart = true;
        } else if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return !atNameStart && names >= 2;
}

}  // namespace

RateService::RateService(const OtherSettings& settings) : _bundleId(settings.BundleId) {}

void RateService::RateGame() {
    OpenAppInMarket(_bundleId);
}

void RateService::OpenAppInMarket(std::string_view appId) {
    if (!IsPackageName(appId)) {
        Log().ErrF("The store page is not opened: \"{0}\" is not an application id", {appId});
        return;
    }
    engine::Application::OpenUrl("market://details?id=" + std::string(appId));
}

}  // namespace crowd
