#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "game/shell/signals/Signals.h"
#include "game/ui/screens/LeaderboardContext.h"
#include "game/ui/screens/RateDialogContext.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperties.h"
#include "platform/engine/Math.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/Subscription.h"

namespace routines {
class Scheduler;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;
class PlayerData;
class PlayerProgressController;
class PlayerStateController;
class RateService;
class ReadonlyPlayerData;
struct GeneralSettings;

// The bound properties, in binding order.
#define CROWD_GAME_OVER_PROPERTIES(VALUE, PART)                           \
    /* The enabled flag of the screen. */                                 \
    VALUE(bool, IsActive, isActive, false)                                \
    /* The animation flag: true while the screen is hidden or closing. */ \
    VALUE(bool, IsHidden, isHidden, true)                                 \
    /* The ranked rows, made once; only their values change. */           \
    PART(Rows, LeaderboardStats, leaderboardStats)                        \
    /* False while the rate dialog is open. */                            \
    VALUE(bool, IsLeaderboardOpened, isLeaderboardOpened, false)          \
    /* The dialog made with the screen; it is never replaced. */          \
    PART(RateDialogContext, RateDialog, rateDialog)                       \
    /* The experience of the player's place, and twice that. */           \
    VALUE(std::string, RegularXp, regularXp)                              \
    VALUE(std::string, DoubledXp, doubledXp)                              \
    /* Shows for two seconds after the latest failed doubling. */         \
    VALUE(bool, ErrorVisible, errorVisible, false)

// The results of a match. Every match's final scores are ranked into eight rows, and the player's
// score and place are reported (the profile keeps the best score, the place earns experience); the
// screen itself opens only when the match ran out of time. From there the player continues, or
// watches a video to earn the place's experience once more. On the way out, a player who has not
// rated the game and finished in the top three after at least four rankings is asked for a rating
// first; the count starts again each time the dialog opens.
class GameOverContext final : public binding::BindingContext,
                              public std::enable_shared_from_this<GameOverContext> {
public:
    using Rows = binding::BoundCollection<LeaderboardContext>;

    static constexpr int kRowCount = 8;
    static constexpr float kHideDelaySeconds = 0.5f;
    static constexpr float kErrorSeconds = 2.0f;
    // Rankings since the dialog last opened before the player is asked to rate.
    static constexpr int kGamesBeforeRating = 4;
    // Places that are asked to rate: 1 to 3.
    static constexpr int kRatedPlaces = 3;

    // The entity root is taken as by the other screens; the results read no entity.
    GameOverContext(Contexts& contexts, signals::SignalBus& signalBus, const GeneralSettings& generalSettings,
                    PlayerStateController& playerStateController, RateService& rateService,
                    PlayerProgressController& playerProgressController, routines::Scheduler& scheduler);

    static auto Bindings() { return CROWD_BOUND_BINDINGS(GameOverContext, CROWD_GAME_OVER_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_GAME_OVER_PROPERTIES)

    // Both activate and deactivate the rate dialog first.
    void Activate() override;
    void Deactivate() override;

    void OnResetGame(const ResetGameSignal& signal);
    void OnGameResults(const OnFinalScoreSignal& signal);
    void OnTimeOut(const TimeOutSignal& signal);
    void OnContinue(const ContinueFromTimeoutAction& action);
    void OnDoubleRewardAndContinue(const DoubleContinueAction& action);
    void OnXpDoubled(const XpDoubledSignal& signal);
    void OnFailedToDoubleXp(const FailedToDoubleXpSignal& signal);

private:
    void FillRow(LeaderboardContext& row, const PlayerData& data) const;
    routines::Routine SwitchOffAfterDelay();
    routines::Routine HideErrorAfterDelay();

    CROWD_BOUND_FIELDS(CROWD_GAME_OVER_PROPERTIES)

    PlayerProgressController& _playerProgressController;
    const ReadonlyPlayerData& _playerData;
    signals::SignalBus& _signalBus;
    routines::Scheduler& _scheduler;
    engine::Color _playerNameColor;
    int _playerPos = 0;
    int _gamesPlayed = 0;
    bool _shouldRate = false;
    routines::RoutineHandle _errorHandle;
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
