#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "game/ui/screens/SkinItemContext.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundCollection.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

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

    bool IsActive() const { return isActiveProperty.Value(); }
    void IsActive(bool value) { isActiveProperty.Value(value); }
    const std::string& PlayerName() const { return playerNameProperty.Value(); }
    void PlayerName(std::string value) { playerNameProperty.Value(std::move(value)); }
    const std::string& MaxScore() const { return maxScoreProperty.Value(); }
    void MaxScore(std::string value) { maxScoreProperty.Value(std::move(value)); }
    // The name typed in the name form, written by the view.
    const std::string& NewPlayerName() const { return newPlayerNameProperty.Value(); }
    void NewPlayerName(std::string value) { newPlayerNameProperty.Value(std::move(value)); }
    const std::string& ErrorMessage() const { return errorMessageProperty.Value(); }
    void ErrorMessage(std::string value) { errorMessageProperty.Value(std::move(value)); }
    bool HasError() const { return hasErrorProperty.Value(); }
    void HasError(bool value) { hasErrorProperty.Value(value); }
    bool EnterNameMode() const { return enterNameModeProperty.Value(); }
    void EnterNameMode(bool value) { enterNameModeProperty.Value(value); }
    // The animation flag of the screen's main part: true while the screen closes or a window covers it.
    bool HideStartUI() const { return hideStartUIProperty.Value(); }
    void HideStartUI(bool value) { hideStartUIProperty.Value(value); }
    // The name form's field, handed over by the view.
    engine::TextInputField* NameInputField() const { return nameInputFieldProperty.Value(); }
    void NameInputField(engine::TextInputField* value) { nameInputFieldProperty.Value(value); }
    bool ShowRateUs() const { return showRateUsProperty.Value(); }
    void ShowRateUs(bool value) { showRateUsProperty.Value(value); }
    bool SkinsWindowOpened() const { return skinsWindowOpenedProperty.Value(); }
    void SkinsWindowOpened(bool value) { skinsWindowOpenedProperty.Value(value); }
    // One cell per skin of the scene's skin list, in its order.
    const binding::BoundCollection<SkinItemContext>& Skins() const { return *skinsProperty.Value(); }
    // The highlighted skin is owned and not worn.
    bool IsSkinAvailable() const { return isSkinAvailableProperty.Value(); }
    void IsSkinAvailable(bool value) { isSkinAvailableProperty.Value(value); }
    // The highlighted skin is locked and a quest's reward.
    bool ShowQuestData() const { return showQuestDataProperty.Value(); }
    void ShowQuestData(bool value) { showQuestDataProperty.Value(value); }
    const std::string& Level() const { return levelProperty.Value(); }
    void Level(std::string value) { levelProperty.Value(std::move(value)); }
    float LvlProgress() const { return lvlProgressProperty.Value(); }
    void LvlProgress(float value) { lvlProgressProperty.Value(value); }
    const std::string& XpProgress() const { return xpProgressProperty.Value(); }
    void XpProgress(std::string value) { xpProgressProperty.Value(std::move(value)); }
    const std::string& QuestProgressCounter() const { return questProgressCounterProperty.Value(); }
    void QuestProgressCounter(std::string value) { questProgressCounterProperty.Value(std::move(value)); }
    float QuestProgress() const { return questProgressProperty.Value(); }
    void QuestProgress(float value) { questProgressProperty.Value(value); }
    const std::string& QuestDescription() const { return questDescriptionProperty.Value(); }
    void QuestDescription(std::string value) { questDescriptionProperty.Value(std::move(value)); }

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

    static auto Bindings() {
        using S = StartScreenContext;
        return std::tuple(binding::Bind("IsActive", &S::isActiveProperty),
                          binding::Bind("PlayerName", &S::playerNameProperty),
                          binding::Bind("MaxScore", &S::maxScoreProperty),
                          binding::Bind("NewPlayerName", &S::newPlayerNameProperty),
                          binding::Bind("ErrorMessage", &S::errorMessageProperty),
                          binding::Bind("HasError", &S::hasErrorProperty),
                          binding::Bind("EnterNameMode", &S::enterNameModeProperty),
                          binding::Bind("HideStartUI", &S::hideStartUIProperty),
                          binding::Bind("NameInputField", &S::nameInputFieldProperty),
                          binding::Bind("ShowRateUs", &S::showRateUsProperty),
                          binding::Bind("SkinsWindowOpened", &S::skinsWindowOpenedProperty),
                          binding::Bind("Skins", &S::skinsProperty),
                          binding::Bind("IsSkinAvailable", &S::isSkinAvailableProperty),
                          binding::Bind("ShowQuestData", &S::showQuestDataProperty),
                          binding::Bind("Level", &S::levelProperty),
                          binding::Bind("LvlProgress", &S::lvlProgressProperty),
                          binding::Bind("XpProgress", &S::xpProgressProperty),
                          binding::Bind("QuestProgressCounter", &S::questProgressCounterProperty),
                          binding::Bind("QuestProgress", &S::questProgressProperty),
                          binding::Bind("QuestDescription", &S::questDescriptionProperty));
    }

private:
    void RefreshLevelData();
    void SelectSkin(int index, bool isRewardForQuest, const std::string& questId);
    void ShowQuest(const std::string& questId);
    bool Owns(int skin) const;
    // The cell of a skin index; nullptr outside the skin list (a profile's index may be stale).
    SkinItemContext* Cell(int index) const;
    routines::Routine StartAfterDelay();

    binding::BoundProperty<bool> isActiveProperty{false};
    binding::BoundProperty<std::string> playerNameProperty;
    binding::BoundProperty<std::string> maxScoreProperty;
    binding::BoundProperty<std::string> newPlayerNameProperty;
    binding::BoundProperty<std::string> errorMessageProperty;
    binding::BoundProperty<bool> hasErrorProperty{false};
    binding::BoundProperty<bool> enterNameModeProperty{false};
    binding::BoundProperty<bool> hideStartUIProperty{false};
    binding::BoundProperty<engine::TextInputField*> nameInputFieldProperty{nullptr};
    binding::BoundProperty<bool> showRateUsProperty{false};
    binding::BoundProperty<bool> skinsWindowOpenedProperty{false};
    binding::BoundProperty<std::shared_ptr<binding::BoundCollection<SkinItemContext>>> skinsProperty;
    binding::BoundProperty<bool> isSkinAvailableProperty{false};
    binding::BoundProperty<bool> showQuestDataProperty{false};
    binding::BoundProperty<std::string> levelProperty;
    binding::BoundProperty<float> lvlProgressProperty{0.0f};
    binding::BoundProperty<std::string> xpProgressProperty;
    binding::BoundProperty<std::string> questProgressCounterProperty;
    binding::BoundProperty<float> questProgressProperty{0.0f};
    binding::BoundProperty<std::string> questDescriptionProperty;

    ReadonlyPlayerData& _playerState;
    signals::SignalBus& _signalBus;
    RateService& _rateService;
    QuestController& _questController;
    PlayerProgressController& _playerProgressController;
    routines::Scheduler& _scheduler;
    int _selectedIndex = 0;
    routines::RoutineHandle _deactivateRoutineHandle;
};

}  // namespace crowd
