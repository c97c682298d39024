#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/shell/profile/Event.h"
#include "game/ui/screens/DailyRewardData.h"
#include "game/ui/screens/RewardItemContext.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperties.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace engine {
class FrameClock;
class Resources;
}  // namespace engine
namespace routines {
class Scheduler;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class PlayerStateController;
class ReadonlyPlayerData;

// The bound properties, in binding order.
#define CROWD_DAILY_REWARD_PROPERTIES(VALUE, PART)             \
    /* The error notice of the video path. */                  \
    VALUE(bool, ShowError, showError, false)                   \
    /* The enabled flag of the window. */                      \
    VALUE(bool, IsEnabled, isEnabled, false)                   \
    /* The animation flag: true while the window is open. */   \
    VALUE(bool, IsOpened, isOpened, false)                     \
    /* One cell per day of the cycle, in the cycle's order. */ \
    PART(binding::BoundCollection<RewardItemContext>, RewardItems, rewardItems)

// The daily reward window. Once per run, as soon as the player has a name, it compares the local
// time with the time of the last claim in the key-value store: a day or more later it opens with
// the days claimed in the cycle ticked and today's day marked, and the player claims today's
// reward. Two days or more since the last claim, or a finished cycle, start the cycle again at its
// first day. Every check and every claim reports the quest item "Retention" with the streak.
class DailyRewardContext final : public binding::BindingContext,
                                 public std::enable_shared_from_this<DailyRewardContext> {
public:
    static constexpr float kNameCheckSeconds = 0.3f;
    static constexpr float kCloseAfterClaimSeconds = 1.5f;
    static constexpr float kErrorSeconds = 2.5f;
    static constexpr const char* kRetentionItem = "Retention";

    // Raised by a claim with the day's reward id and amount.
    static inline Event<const std::string&, int> OnDailyRewardClaimed;

    // Reads the cycle from the resource "DailyRewardData" (engine::DataError when it is missing,
    // malformed or empty) and starts waiting for the player's name on `scheduler`; the local time
    // comes from the wall clock of `clock`.
    DailyRewardContext(PlayerStateController& playerStateController, signals::SignalBus& signalBus,
                       routines::Scheduler& scheduler, const engine::FrameClock& clock,
                       engine::Resources& resources);
    DailyRewardContext(const DailyRewardContext&) = delete;
    DailyRewardContext& operator=(const DailyRewardContext&) = delete;
    ~DailyRewardContext() override;

    static auto Bindings() {
        return CROWD_BOUND_BINDINGS(DailyRewardContext, CROWD_DAILY_REWARD_PROPERTIES,
                                    binding::BindCommand("ShowWindow", &DailyRewardContext::ShowWindow),
                                    binding::BindCommand("CloseWindow", &DailyRewardContext::CloseWindow),
                                    binding::BindCommand("OnAnimOver", &DailyRewardContext::OnAnimOver),
                                    binding::BindCommand("ClaimCmd", &DailyRewardContext::ClaimCmd),
                                    binding::BindCommand("DoubleCmd", &DailyRewardContext::DoubleCmd));
    }

    CROWD_BOUND_ACCESSORS(CROWD_DAILY_REWARD_PROPERTIES)

    // Commands of the view.
    void ShowWindow();
    void CloseWindow();
    // The view's opening or closing animation has ended: a closed window switches off.
    void OnAnimOver();
    // Claims today's reward when a check found it due; does nothing otherwise.
    void ClaimCmd();
    // The same with twice the amount, after the video (which the stand-in shows at once).
    void DoubleCmd();

    // Reports "Retention" with the stored streak: the index of the last claimed day plus one.
    void NotifyRetentionStreak();

private:
    friend class DailyRewardContextTest;  // the error notice of the video path, which nothing raises

    static int LastClaimedIndex();
    static void LastClaimedIndex(int index);
    static std::int64_t LastClaimedTime();
    static void LastClaimedTime(std::int64_t localTicks);

    static routines::Routine _CheckIfActiveRoutine(DailyRewardContext* context);
    routines::Routine _CloseAfterClaimRoutine();
    routines::Routine _HideErrorMsgRoutine();

    void CheckIfActive();
    void ItemClaimed();

    bool VideoAvailable() const { return true; }
    void ShowVideo() {}
    void NoVideo();
    void OnDoubleClaimed();

    CROWD_BOUND_FIELDS(CROWD_DAILY_REWARD_PROPERTIES)

    int _currentIndex = 0;
    bool _isActive = false;
    std::vector<DailyRewardItem> _items;
    bool _doubled = false;
    routines::RoutineHandle _errorMsgRoutineHandle;
    // The wait for the name starts in the constructor, before any share of the window exists, so
    // the window cancels it when it goes instead.
    routines::RoutineHandle _checkIfActiveRoutineHandle;
    const ReadonlyPlayerData& _playerData;
    signals::SignalBus& _signalBus;
    routines::Scheduler& _scheduler;
    const engine::FrameClock& _clock;
};

}  // namespace crowd
