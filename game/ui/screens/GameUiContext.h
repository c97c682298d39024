#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_set>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/ecs/GameEventListeners.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/LeaderboardContext.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperties.h"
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

struct GeneralSettings;

// The bound properties, in binding order.
#define CROWD_GAME_UI_PROPERTIES(VALUE, PART)                                              \
    /* The enabled flag of the display. */                                                 \
    VALUE(bool, IsActive, isActive, false)                                                 \
    /* The time left as "mm:ss". */                                                        \
    VALUE(std::string, TimeLeftLabel, timeLeftLabel)                                       \
    /* Leaders killed by the player in this match, in decimal. */                          \
    VALUE(std::string, KillsCount, killsCount)                                             \
    /* The four rows, made once; only their values change. */                              \
    PART(binding::BoundCollection<LeaderboardContext>, LeaderboardStats, leaderboardStats) \
    /* The animation flag: true while the display is hidden. */                            \
    VALUE(bool, IsHidden, isHidden, true)                                                  \
    /* The leader the player killed last. */                                               \
    VALUE(std::string, KilledName, killedName)                                             \
    /* Whether the kill notice shows. */                                                   \
    VALUE(bool, ShowNotification, showNotification, false)

// The display over a running match: the time left, the leaders the player killed in this match, a
// short notice naming each of them, and a live leaderboard of four rows (the three largest crowds
// and, when the player is not among them, the player's own crowd under "#4"). It shows when the
// player starts a match and switches off at once when the player's leader dies or the match ends;
// at the end it reports the player's kills as quest items and fires GameOverSignal.
//
// It hears follower counts, the match timer and game over as a listener of a Game entity of its
// own, made when it is constructed; that entity goes, and the events with it, when the view model
// is deactivated or destroyed, so no event reaches a view model whose holder has gone. The
// scheduler for the notice's delay is injected after construction (see Injections()).
class GameUiContext final : public binding::BindingContext,
                            public IFollowersCounterListener,
                            public IGameTimerListener,
                            public IGameOverListener,
                            public std::enable_shared_from_this<GameUiContext> {
public:
    static constexpr int LeaderboardCount = 4;  // rows of the leaderboard
    static constexpr float kNotificationSeconds = 2.3f;

    // One crowd listed in the match.
    struct PlayerScoreItem {
        int PlayerId = 0;  // the crowd leader's LeaderId
        std::string PlayerName;
        int PlayerScore = 0;  // the leader's follower count
        bool IsLocalPlayer = false;
    };

    GameUiContext(signals::SignalBus& bus, Contexts& contexts, const GeneralSettings& settings);
    ~GameUiContext() override;

    // The container hands over the scheduler of the kill notice's delay once it has made the
    // object. The view model only refers to it: the scheduler outlives the scene's view models,
    // and its routine, which the scheduler holds, keeps the view model alive. (A weak pointer
    // would not do: the game hands the container its scheduler as an instance it does not own.)
    static auto Injections() { return std::tuple(&GameUiContext::UseScheduler); }
    void UseScheduler(const std::shared_ptr<routines::Scheduler>& scheduler) { _scheduler = scheduler.get(); }

    static auto Bindings() { return CROWD_BOUND_BINDINGS(GameUiContext, CROWD_GAME_UI_PROPERTIES); }

    CROWD_BOUND_ACCESSORS(CROWD_GAME_UI_PROPERTIES)

    void Activate() override;
    // Unsubscribes from the signals and stops hearing the entity events.
    void Deactivate() override;

    // A crowd leader's follower count; an entity without a leader id or a name is not listed.
    void OnFollowersCounter(GameEntity* entity, int Value) override;
    // Outside the match time, the nearest end shows: 00:00 below it, the whole match above it.
    void OnGameTimer(GameEntity* entity, float TimeLeft) override;
    void OnGameOver(GameEntity* entity) override;

    void OnStartGame(const StartGameAction& action);
    void OnResetGame(const ResetGameSignal& signal);
    // Raises std::logic_error for a kill by the player when no scheduler was handed over, or it has gone.
    void OnPlayerKilled(const PlayerKilledSignal& signal);

private:
    using Rows = binding::BoundCollection<LeaderboardContext>;

    LeaderboardContext& Row(std::size_t index) const { return LeaderboardStats()[index]; }
    void BuildTimerCache(float matchSeconds);
    const std::string& TimerText(float timeLeft) const;
    void OnScoreChanged(int playerId, int score);
    void ShowScore(LeaderboardContext& row, const PlayerScoreItem& item) const;
    void ShowKillNotification(const std::string& victimName);
    routines::Routine HideNotificationAfterDelay();
    bool IsListening() const;
    void StopListening();

    CROWD_BOUND_FIELDS(CROWD_GAME_UI_PROPERTIES)

    std::vector<PlayerScoreItem> _scoreCard;  // sorted by score, descending; ties keep their order
    std::unordered_set<int> _playersInList;
    signals::SignalBus& _bus;
    Contexts& _contexts;
    float _matchDuration = 0.0f;
    std::vector<std::string> _timerCache;  // "mm:ss" for every whole second of the match
    int _killCount = 0;
    routines::Scheduler* _scheduler = nullptr;
    routines::RoutineHandle _hideNotifRoutineHandle;
    GameEntity* _listener = nullptr;        // the entity whose listener lists hold this view model
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
