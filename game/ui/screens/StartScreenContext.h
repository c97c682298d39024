#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "game/ui/screens/SkinItemContext.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperties.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/signals/Subscription.h"

namespace engine {
class TextInputField;
}
namespace routines {
class Scheduler;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class PlayerCharViews;
class PlayerProgressController;
class PlayerStateController;
class QuestController;
class RateService;
class ReadonlyPlayerData;
struct ApplySelectedSkinAction;
struct CloseSkinsAction;
struct ContinueAction;
struct GameRatedSignal;
struct OpenCreatePlayerWindowSignal;
struct OpenSkinsAction;
struct RateGameAction;
struct SetNameAction;
struct StartGameAction;

// The bound properties, in binding order.
#define CROWD_START_SCREEN_PROPERTIES(VALUE, PART)                                                          \
    VALUE(bool, IsActive, isActive, false)                                                                  \
    VALUE(std::string, PlayerName, playerName)                                                              \
    VALUE(std::string, MaxScore, maxScore)                                                                  \
    /* The name typed in the name form, written by the view. */                                             \
    VALUE(std::string, NewPlayerName, newPlayerName)                                                        \
    VALUE(std::string, ErrorMessage, errorMessage)                                                          \
    VALUE(bool, HasError, hasError, false)                                                                  \
    VALUE(bool, EnterNameMode, enterNameMode, false)                                                        \
    /* The animation flag of the screen's main part: true while the screen closes or a window covers it. */ \
    VALUE(bool, HideStartUI, hideStartUI, false)                                                            \
    /* The name form's field, handed over by the view. */                                                   \
    VALUE(engine::TextInputField*, NameInputField, nameInputField, nullptr)                                 \
    VALUE(bool, ShowRateUs, showRateUs, false)                                                              \
    VALUE(bool, SkinsWindowOpened, skinsWindowOpened, false)                                                \
    /* One cell per skin of the scene's skin list, in its order. */                                         \
    PART(binding::BoundCollection<SkinItemContext>, Skins, skins)                                           \
    /* The highlighted skin is owned and not worn. */                                                       \
    VALUE(bool, IsSkinAvailable, isSkinAvailable, false)                                                    \
    /* The highlighted skin is locked and a quest's reward. */                                              \
    VALUE(bool, ShowQuestData, showQuestData, false)                                                        \
    VALUE(std::string, Level, level)                                                                        \
    VALUE(float, LvlProgress, lvlProgress, 0.0f)                                                            \
    VALUE(std::string, XpProgress, xpProgress)                                                              \
    VALUE(std::string, QuestProgressCounter, questProgressCounter)                                          \
    VALUE(float, QuestProgress, questProgress, 0.0f)                                                        \
    VALUE(std::string, QuestDescription, questDescription)

// The screen between matches: the player's name, best score, level and experience, a rate button
// while the game is unrated, the name form (a mode of this screen, for the first start) and the
// skins window, where the player previews a skin, sees the quest that unlocks a locked one and
// wears an owned one. Starting closes the screen; half a second later it switches off and the
// match starts, unless a continue has shown it again meanwhile.
class StartScreenContext final : public binding::BindingContext,
                                 public std::enable_shared_from_this<StartScreenContext> {
public:
    // The shortest and the longest name accepted, in UTF-16 code units.
    static constexpr int MinNameLength = 3;
    static constexpr int MaxNameLength = 35;
    static constexpr float kStartDelaySeconds = 0.5f;

    StartScreenContext(PlayerStateController& playerStateController, signals::SignalBus& signalBus,
                       RateService& rateService, const PlayerCharViews& playerCharViews,
                       QuestController& questController, PlayerProgressController& playerProgressController,
                       routines::Scheduler& scheduler);
    ~StartScreenContext() override;

    CROWD_BOUND_ACCESSORS(CROWD_START_SCREEN_PROPERTIES)

    void Activate() override;
    void Deactivate() override;

    void OnMaxScoreChanged(int maxScore);
    void OnNameChanged(const std::string& name);
    void LevelChanged(int level);
    void XpChanged(int xp);
    void OnOpenCreatePlayerWindow(const OpenCreatePlayerWindowSignal& signal);
    void OnSetName(const SetNameAction& action);
    void OnStartGame(const StartGameAction& action);
    void OnContinueFromGameOver(const ContinueAction& action);
    void OnRateGame(const RateGameAction& action);
    void OnGameRated(const GameRatedSignal& signal);
    void OnOpenSkins(const OpenSkinsAction& action);
    void OnCloseSkins(const CloseSkinsAction& action);
    void OnApplyPlayerView(const ApplySelectedSkinAction& action);

    static auto Bindings() { return CROWD_BOUND_BINDINGS(StartScreenContext, CROWD_START_SCREEN_PROPERTIES); }

private:
    void RefreshLevelData();
    void SelectSkin(int index, bool isRewardForQuest, const std::string& questId);
    void ShowQuest(const std::string& questId);
    bool Owns(int skin) const;
    // The cell of a skin index; nullptr outside the skin list (a profile's index may be stale).
    SkinItemContext* Cell(int index) const;
    routines::Routine StartAfterDelay();

    CROWD_BOUND_FIELDS(CROWD_START_SCREEN_PROPERTIES)

    ReadonlyPlayerData& _playerState;
    signals::SignalBus& _signalBus;
    RateService& _rateService;
    QuestController& _questController;
    PlayerProgressController& _playerProgressController;
    routines::Scheduler& _scheduler;
    int _selectedIndex = 0;
    routines::RoutineHandle _deactivateRoutineHandle;
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
