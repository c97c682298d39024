#include "game/ui/screens/GameUiContext.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "game/shell/settings/Settings.h"
#include "game/ui/screens/NumberText.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

constexpr std::size_t kTopRows = 3;        // rows that show the largest crowds
constexpr std::size_t kOwnRow = kTopRows;  // the row of the player outside the top rows
constexpr const char* kEmptyName = "--------";

}  // namespace

GameUiContext::GameUiContext(signals::SignalBus& bus, Contexts& contexts, const GeneralSettings& settings)
    : leaderboardStatsProperty(std::make_shared<Rows>()),
      _bus(bus),
      _contexts(contexts),
      _matchDuration(settings.MatchTimeSeconds) {
    IsHidden(true);
    for (int i = 0; i < LeaderboardCount; ++i) {
        auto row = std::make_shared<LeaderboardContext>();
        row->IsHidden(true);
        LeaderboardStats().Add(std::move(row));
    }
    BuildTimerCache(settings.MatchTimeSeconds);

    _listener = _contexts.game().CreateEntity();
    _listener->AddFollowersCounterListener(this);
    _listener->AddGameTimerListener(this);
    _listener->AddGameOverListener(this);
}

GameUiContext::~GameUiContext() {
    StopListening();
}

void GameUiContext::Activate() {
    _subscriptions = signals::Subscriptions{_bus.Connect(this, &GameUiContext::OnStartGame),
                                            _bus.Connect(this, &GameUiContext::OnResetGame),
                                            _bus.Connect(this, &GameUiContext::OnPlayerKilled)};
}

void GameUiContext::Deactivate() {
    _subscriptions.EndAll();
    StopListening();
}

// After the contexts were reset (the scene closing) the listener entity is gone already, and its
// storage may hold a later entity, even with the same creation index: the entity is still ours
// only while its list names this view model.
bool GameUiContext::IsListening() const {
    if (_listener == nullptr || !_listener->isEnabled() || !_listener->hasFollowersCounterListener())
        return false;
    const auto& listeners = _listener->followersCounterListener()->value;
    const IFollowersCounterListener* self = this;
    return listeners && std::find(listeners->begin(), listeners->end(), self) != listeners->end();
}

// The listener entity goes with its lists.
void GameUiContext::StopListening() {
    if (IsListening())
        _listener->Destroy();
    _listener = nullptr;
}

// Every text the clock can show is made here, so that no text is formatted while a match runs.
void GameUiContext::BuildTimerCache(float matchSeconds) {
    const int lastSecond = matchSeconds >= 1.0f ? static_cast<int>(matchSeconds) : 0;
    _timerCache.reserve(static_cast<std::size_t>(lastSecond) + 1);
    for (int s = 0; s <= lastSecond; ++s) {
        std::array<char, 16> text{};
        std::snprintf(text.data(), text.size(), "%02d:%02d", (s / 60) % 60, s % 60);
        _timerCache.emplace_back(text.data());
    }
}

const std::string& GameUiContext::TimerText(float timeLeft) const {
    const std::size_t last = _timerCache.size() - 1;
    if (!(timeLeft > 0.0f))  // not-a-number included
        return _timerCache.front();
    if (timeLeft >= static_cast<float>(last))
        return _timerCache.back();
    return _timerCache[static_cast<std::size_t>(timeLeft)];
}

void GameUiContext::OnStartGame(const StartGameAction&) {
    IsActive(true);
    IsHidden(false);
    for (const auto& row : LeaderboardStats())
        row->IsHidden(false);
}

void GameUiContext::OnResetGame(const ResetGameSignal&) {
    KillsCount("0");
    _killCount = 0;
    for (int i = 0; i < LeaderboardCount; ++i) {
        LeaderboardContext& row = Row(static_cast<std::size_t>(i));
        row.KillCount(CountText(0));
        row.Number(PrefixedNumber("#", i + 1));
        row.PlayerName(kEmptyName);
    }
    _scoreCard.clear();
    _playersInList.clear();
    OnGameTimer(nullptr, _matchDuration);
}

void GameUiContext::OnFollowersCounter(GameEntity* entity, int Value) {
    if (entity == nullptr || !entity->hasLeaderId() || !entity->hasName())
        return;
    const std::string& name = entity->name()->Name;
    if (name.empty())
        return;  // listed once a later count finds a name
    const int id = entity->leaderId()->Id;
    if (_playersInList.insert(id).second)
        _scoreCard.push_back({id, name, Value, entity->isPlayer()});
    OnScoreChanged(id, Value);
}

void GameUiContext::OnScoreChanged(int playerId, int score) {
    const auto changed =
        std::find_if(_scoreCard.begin(), _scoreCard.end(),
                     [playerId](const PlayerScoreItem& item) { return item.PlayerId == playerId; });
    if (changed == _scoreCard.end())
        return;
    changed->PlayerScore = score;
    // A stable sort that allocates nothing: only the changed item is out of place, and a crowd
    // moves past another only with a strictly higher score, so ties keep their order.
    for (std::size_t i = 1; i < _scoreCard.size(); ++i) {
        for (std::size_t j = i; j > 0 && _scoreCard[j - 1].PlayerScore < _scoreCard[j].PlayerScore; --j)
            std::swap(_scoreCard[j - 1], _scoreCard[j]);
    }

    const std::size_t shown = std::min(kTopRows, _scoreCard.size());
    bool playerShown = false;
    for (std::size_t i = 0; i < shown; ++i) {
        ShowScore(Row(i), _scoreCard[i]);
        playerShown = playerShown || _scoreCard[i].IsLocalPlayer;
    }
    LeaderboardContext& ownRow = Row(kOwnRow);
    ownRow.IsHidden(playerShown);
    if (playerShown)
        return;
    const auto player = std::find_if(_scoreCard.begin(), _scoreCard.end(),
                                     [](const PlayerScoreItem& item) { return item.IsLocalPlayer; });
    if (player != _scoreCard.end())
        ShowScore(ownRow, *player);  // under "#4", whatever the player's place
}

void GameUiContext::ShowScore(LeaderboardContext& row, const PlayerScoreItem& item) const {
    row.KillCount(CountText(item.PlayerScore));
    if (row.PlayerName() != item.PlayerName)  // copies the name only when the row changes crowd
        row.PlayerName(item.PlayerName);
}

void GameUiContext::OnGameTimer(GameEntity*, float TimeLeft) {
    TimeLeftLabel(TimerText(TimeLeft));
}

void GameUiContext::OnGameOver(GameEntity*) {
    IsActive(false);
    if (_killCount > 0) {
        _bus.Fire(QuestItemSignal{"KillPlayers", _killCount});
        _bus.Fire(QuestItemSignal{"KillPlayersInOneGame", _killCount});
    }
    _bus.Fire(GameOverSignal{});
}

void GameUiContext::OnPlayerKilled(const PlayerKilledSignal& signal) {
    if (signal.IsLocalPlayer) {
        IsActive(false);
        return;
    }
    if (!signal.IsKilledByLocalPlayer)
        return;
    ++_killCount;
    KillsCount(std::to_string(_killCount));
    ShowKillNotification(signal.Name);
}

// A re-armable delay: a later kill cancels the earlier hiding, so the notice stays for the full
// time after the latest kill.
void GameUiContext::ShowKillNotification(const std::string& victimName) {
    if (_scheduler == nullptr)
        throw std::logic_error("GameUiContext has no scheduler for its kill notice");
    _scheduler->Cancel(_hideNotifRoutineHandle);
    KilledName(victimName);
    ShowNotification(true);
    _hideNotifRoutineHandle = _scheduler->Run(HideNotificationAfterDelay());
}

routines::Routine GameUiContext::HideNotificationAfterDelay() {
    co_await routines::WaitSeconds(kNotificationSeconds);
    ShowNotification(false);
}

}  // namespace crowd
