#include "game/ui/screens/DailyRewardContext.h"

#include <string_view>
#include <utility>

#include "game/shell/logging/LogManager.h"
#include "game/shell/profile/LocalStorage.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/SaturatingAdd.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/NumberText.h"
#include "platform/engine/FrameClock.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr std::string_view kLastIndexKey = "lastDailyIndex";
constexpr std::string_view kLastTimeKey = "lastDailyRewardClaimTime";
// The last tick of the year 9999: a stored time past it, or before the year 1, is no date.
constexpr std::int64_t kLastValidTicks = 3'155'378'975'999'999'999;

ILog& Log() {
    static ILog& log = LogManager::GetLogger("DailyRewardContext");
    return log;
}

}  // namespace

DailyRewardContext::DailyRewardContext(PlayerStateController& playerStateController,
                                       signals::SignalBus& signalBus, routines::Scheduler& scheduler,
                                       const engine::FrameClock& clock, engine::Resources& resources)
    : rewardItemsProperty(std::make_shared<binding::BoundCollection<RewardItemContext>>()),
      _playerData(*playerStateController.PlayerState()),
      _signalBus(signalBus),
      _scheduler(scheduler),
      _clock(clock) {
    _items = DailyRewardData::Load(resources).GetRewardItems();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto cell = std::make_shared<RewardItemContext>();
        cell->Count(CountText(_items[i].Count));
        cell->DayKey(PrefixedNumber("Day", static_cast<long long>(i) + 1));
        cell->Icon(_items[i].Icon);
        cell->Id = _items[i].Id;
        RewardItems().Add(std::move(cell));
    }
    _checkIfActiveRoutineHandle = _scheduler.Run(_CheckIfActiveRoutine(this));
}

DailyRewardContext::~DailyRewardContext() {
    _scheduler.Cancel(_checkIfActiveRoutineHandle);
}

void DailyRewardContext::ShowWindow() {
    IsEnabled(true);
    IsOpened(true);
}

void DailyRewardContext::CloseWindow() {
    IsOpened(false);
}

void DailyRewardContext::OnAnimOver() {
    if (!IsOpened())
        IsEnabled(false);
}

void DailyRewardContext::ClaimCmd() {
    if (_isActive)
        ItemClaimed();
}

// The video that doubles a claim is not offered: the window claims the day's amount alone.
void DailyRewardContext::DoubleCmd() {}

void DailyRewardContext::NotifyRetentionStreak() {
    _signalBus.Fire(QuestItemSignal{kRetentionItem, SaturatingAdd(LastClaimedIndex(), 1)});
}

// An index below -1 can only come from an edit of the store outside the game; it would address a
// cell before the first. It is stored back as no day claimed, so that one check reports it once.
int DailyRewardContext::LastClaimedIndex() {
    const int index = LocalStorage::GetInt(kLastIndexKey, -1);
    if (index >= -1)
        return index;
    Log().Err("The stored day index " + std::to_string(index) + " is below -1; read as no day claimed");
    LastClaimedIndex(-1);
    return -1;
}

void DailyRewardContext::LastClaimedIndex(int index) {
    LocalStorage::SetInt(kLastIndexKey, index);
}

std::int64_t DailyRewardContext::LastClaimedTime() {
    const std::int64_t ticks = LocalStorage::GetLong(kLastTimeKey, 0);
    if (ticks >= 0 && ticks <= kLastValidTicks)
        return ticks;
    Log().Err("The stored claim time " + std::to_string(ticks) + " is no date; read as never claimed");
    return 0;
}

void DailyRewardContext::LastClaimedTime(std::int64_t localTicks) {
    LocalStorage::SetLong(kLastTimeKey, localTicks);
}

// The check runs 0.3 s after the first look that finds a name.
routines::Routine DailyRewardContext::_CheckIfActiveRoutine(DailyRewardContext* context) {
    bool named = false;
    do {
        named = !context->_playerData.Name().empty();
        co_await routines::WaitSeconds(kNameCheckSeconds);
    } while (!named);
    context->CheckIfActive();
}

void DailyRewardContext::CheckIfActive() {
    const int dayCount = static_cast<int>(_items.size());
    const std::int64_t lastTime = LastClaimedTime();
    int lastIndex = LastClaimedIndex();
    NotifyRetentionStreak();
    // Truncated toward zero: a clock set back a day or more gives a negative count, which opens.
    const std::int64_t days = (_clock.localTicks() - lastTime) / engine::FrameClock::kTicksPerDay;
    if (days == 0)
        return;
    if (lastIndex >= dayCount - 1 || days > 1) {
        LastClaimedIndex(-1);
        lastIndex = -1;
    }
    _currentIndex = lastIndex + 1;
    for (int i = 0; i <= lastIndex; ++i)
        RewardItems()[static_cast<std::size_t>(i)].IsClaimed(true);
    RewardItems()[static_cast<std::size_t>(_currentIndex)].IsCurrent(true);
    _isActive = true;
    IsEnabled(true);
    IsOpened(true);
}

void DailyRewardContext::ItemClaimed() {
    _isActive = false;
    const auto current = static_cast<std::size_t>(_currentIndex);
    RewardItems()[current].WasClaimed(true);
    LastClaimedTime(_clock.localTicks());
    LastClaimedIndex(_currentIndex);
    if (OnDailyRewardClaimed.HandlerCount() > 0) {
        const DailyRewardItem& item = _items[current];
        OnDailyRewardClaimed.Raise(item.Id, _doubled ? item.Count * 2 : item.Count);
    }
    NotifyRetentionStreak();
    _scheduler.Run(_CloseAfterClaimRoutine());
}

routines::Routine DailyRewardContext::_CloseAfterClaimRoutine() {
    co_await routines::WaitSeconds(kCloseAfterClaimSeconds);
    IsOpened(false);
}

// Re-armed: only the latest notice's deadline counts.
void DailyRewardContext::NoVideo() {
    _scheduler.Cancel(_errorMsgRoutineHandle);
    ShowError(true);
    _errorMsgRoutineHandle = _scheduler.Run(_HideErrorMsgRoutine());
}

routines::Routine DailyRewardContext::_HideErrorMsgRoutine() {
    co_await routines::WaitSeconds(kErrorSeconds);
    ShowError(false);
}

// Not gated by a due claim: it runs whenever the video reports a reward.
void DailyRewardContext::OnDoubleClaimed() {
    _doubled = true;
    const auto current = static_cast<std::size_t>(_currentIndex);
    RewardItems()[current].Count(CountText(2 * static_cast<long long>(_items[current].Count)));
    ItemClaimed();
}

}  // namespace crowd
