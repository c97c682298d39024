#include "game/shell/services/AnalyticsService.h"

#include <string>

#include "game/shell/signals/Signals.h"
#include "platform/engine/Console.h"
#include "platform/sdk/Analytics.h"

namespace crowd {

AnalyticsService::AnalyticsService(sdk::Analytics& analytics) : _analytics(analytics) {
    // The continuation may run on the SDK's thread: it touches nothing but the console, which is
    // safe to write from any thread.
    _analytics.CheckAndFixDependenciesAsync([](sdk::DependencyStatus status) {
        if (status != sdk::DependencyStatus::Available) {
            engine::Console::Error("Could not resolve all analytics dependencies: " +
                                   std::string(sdk::ToString(status)));
        }
    });
}

void AnalyticsService::OnPlayerCreated(const PlayerCreatedSignal& signal) {
    _analytics.LogEvent("PlayerCreated", {{"name", signal.Name}});
}

void AnalyticsService::OnGameStarted(const StartGameAction&) {
    _analytics.LogEvent("GameStarted", {{"val", std::int64_t{1}}});
}

void AnalyticsService::OnMaxScore(const MaxScoreSignal& signal) {
    _analytics.LogEvent("PlayerScore", {{"count", std::int64_t{signal.Score}}});
}

}  // namespace crowd
