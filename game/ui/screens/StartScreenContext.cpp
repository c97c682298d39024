/*
 * Fills the start screen's bound properties from the player's profile and turns button actions
 * into signals. The constructor takes the first values and builds the skin cells; after Activate,
 * profile events and bus signals update the screen until Deactivate. HideStartUI is shared by the
 * name form, the skins window and the start of a match, which each cover or close the main part.
 * In the skins window _selectedIndex follows the highlighted cell while the profile's current skin
 * is the one worn, and closing the window brings the two together again.
 */
#include "game/ui/screens/StartScreenContext.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "game/shell/logging/CompositeFormat.h"
#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/QuestController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/services/RateService.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/ui/TextInputField.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

const std::string kLevelItemId = "Level";
const std::string kNameTooShort = "Name is too short!";
const std::string kNameTooLong = "Name is too long!";

// The length of a UTF-8 text in UTF-16 code units: one per character, two for a character beyond
// U+FFFF (a four-byte sequence). Continuation bytes add nothing.
int Utf16Length(std::string_view text) {
    int units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Continuation bytes have the top bits 10, which the mask tests. A letter, an accented
        // letter and an emoji (1 + 2 + 4 bytes) count 1 + 1 + 2 = 4 units.
        if ((byte & 0xC0) != 0x80)
            units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

std::string Format(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    AppendCompositeFormat(text, format, arguments);
    return text;
}

}  // namespace

StartScreenContext::StartScreenContext(PlayerStateController& playerStateController,
                                       signals::SignalBus& signalBus, RateService& rateService,
                                       const PlayerCharViews& playerCharViews,
                                       QuestController& questController,
                                       PlayerProgressController& playerProgressController,
                                       routines::Scheduler& scheduler)
    : skinsProperty(std::make_shared<binding::BoundCollection<SkinItemContext>>()),
      _playerState(*playerStateController.PlayerState()),
      _signalBus(signalBus),
      _rateService(rateService),
      _questController(questController),
      _playerProgressController(playerProgressController),
      _scheduler(scheduler) {
    PlayerName(_playerState.Name());
    MaxScore(std::to_string(_playerState.MaxScore()));
    IsActive(true);
    ShowRateUs(!_playerState.HasRated());
    // The highlight starts on the worn skin. If that index lies outside the skin list, no cell is
    // marked.
    _selectedIndex = _playerState.CurrentSkin();

    const auto& views = playerCharViews.PlayerViews();
    for (std::size_t i = 0; i < views.size(); ++i) {
        const PlayerView& view = views[i];
        const int index = static_cast<int>(i);
        auto cell = std::make_shared<SkinItemContext>();
        cell->Index = index;
        cell->IsOnPlayer(index == _playerState.CurrentSkin());
        cell->IsSelected(index == _selectedIndex);
        cell->OutlineColor(view.Color);
        cell->Sprite(view.Icon);
        // The view's quest fields are copied into the callback, so a click does not go back to the
        // view list. The bare `this` is why the destructor clears the callback.
        cell->OnSelected = [this, index, isReward = view.IsRewardForQuest, questId = view.QuestId] {
            SelectSkin(index, isReward, questId);
        };
        Skins().Add(std::move(cell));
    }

    RefreshLevelData();
    // LevelChanged reports only later changes, so the level the player starts with is reported
    // once here.
    _signalBus.Fire(QuestItemSignal{kLevelItemId, _playerState.Level()});
}

// A view may hold a share of a cell for a moment longer; its click must not reach this screen.
StartScreenContext::~StartScreenContext() {
    for (const auto& cell : Skins())
        cell->OnSelected = nullptr;
}

void StartScreenContext::Activate() {
    // The parameter type of each handler decides which bus signal it receives, so changing a
    // handler's signature changes what it is connected to.
    _subscriptions = signals::Subscriptions{
        _playerState.OnMaxScoreChanged.Connect(this, &StartScreenContext::OnMaxScoreChanged),
        _playerState.OnNameChanged.Connect(this, &StartScreenContext::OnNameChanged),
        _playerState.OnLevelChanged.Connect(this, &StartScreenContext::LevelChanged),
        _playerState.OnCurrentXpChanged.Connect(this, &StartScreenContext::XpChanged),
        _signalBus.Connect(this, &StartScreenContext::OnOpenCreatePlayerWindow),
        _signalBus.Connect(this, &StartScreenContext::OnSetName),
        _signalBus.Connect(this, &StartScreenContext::OnStartGame),
        _signalBus.Connect(this, &StartScreenContext::OnContinueFromGameOver),
        _signalBus.Connect(this, &StartScreenContext::OnRateGame),
        _signalBus.Connect(this, &StartScreenContext::OnGameRated),
        _signalBus.Connect(this, &StartScreenContext::OnOpenSkins),
        _signalBus.Connect(this, &StartScreenContext::OnCloseSkins),
        _signalBus.Connect(this, &StartScreenContext::OnApplyPlayerView)};
}

void StartScreenContext::Deactivate() {
    _subscriptions.EndAll();
}

void StartScreenContext::OnMaxScoreChanged(int maxScore) {
    MaxScore(std::to_string(maxScore));
}

void StartScreenContext::OnNameChanged(const std::string& name) {
    PlayerName(name);
}

void StartScreenContext::LevelChanged(int level) {
    // A new level changes the progress values as well as the number, so all three are read again
    // from the profile.
    RefreshLevelData();
    _signalBus.Fire(QuestItemSignal{kLevelItemId, level});
}

void StartScreenContext::XpChanged(int) {
    RefreshLevelData();
}

void StartScreenContext::OnOpenCreatePlayerWindow(const OpenCreatePlayerWindowSignal&) {
    HideStartUI(true);
    EnterNameMode(true);
    if (engine::TextInputField* field = NameInputField())
        field->ActivateInputField();
}

// The name is taken as typed: only its length in UTF-16 code units is checked.
void StartScreenContext::OnSetName(const SetNameAction&) {
    // Both limits are inclusive: lengths 3 and 35 pass, 2 and 36 are refused. A refusal returns
    // before any mode changes, so the form stays open with its message.
    const int length = Utf16Length(NewPlayerName());
    if (length < MinNameLength) {
        HasError(true);
        ErrorMessage(kNameTooShort);
        return;
    }
    if (length > MaxNameLength) {
        HasError(true);
        ErrorMessage(kNameTooLong);
        return;
    }
    HasError(false);
    // The name goes out as a signal; the shown PlayerName is not written here but follows the
    // profile through OnNameChanged.
    _signalBus.Fire(PlayerCreatedSignal{NewPlayerName()});
    EnterNameMode(false);
    HideStartUI(false);
    if (engine::TextInputField* field = NameInputField())
        field->DeactivateInputField();
}

// A start requested while one waits starts a second delay; only the latest can be cancelled.
void StartScreenContext::OnStartGame(const StartGameAction&) {
    HideStartUI(true);
    // The handle is kept so that a continue can cancel the pending start.
    _deactivateRoutineHandle = _scheduler.Run(StartAfterDelay());
}

routines::Routine StartScreenContext::StartAfterDelay() {
    // A routine cancelled during this wait never reaches the lines below, so the screen stays
    // active and no match starts.
    co_await routines::WaitSeconds(kStartDelaySeconds);
    IsActive(false);
    _signalBus.Fire(StartGameSignal{});
}

void StartScreenContext::OnContinueFromGameOver(const ContinueAction&) {
    // The cancel comes first: a start still waiting would otherwise switch the screen off again
    // and begin a match.
    _scheduler.Cancel(_deactivateRoutineHandle);
    IsActive(true);
    HideStartUI(false);
}

void StartScreenContext::OnRateGame(const RateGameAction&) {
    if (_playerState.HasRated())
        return;
    _rateService.RateGame();
    // This screen listens for the same signal, so the button is hidden by OnGameRated whether the
    // rating came from here or from the results dialog.
    _signalBus.Fire(GameRatedSignal{});
}

void StartScreenContext::OnGameRated(const GameRatedSignal&) {
    ShowRateUs(false);
}

void StartScreenContext::OnOpenSkins(const OpenSkinsAction&) {
    HideStartUI(true);
    SkinsWindowOpened(true);
}

void StartScreenContext::OnCloseSkins(const CloseSkinsAction&) {
    HideStartUI(false);
    SkinsWindowOpened(false);
    const int worn = _playerState.CurrentSkin();
    // With skin 2 worn and 5 highlighted, the preview is sent back to 2, cell 5 loses its mark and
    // cell 2 gets it. When they already agree, no preview signal is needed.
    if (_selectedIndex != worn) {
        _signalBus.Fire(PlayerViewSelected{worn});
        if (SkinItemContext* cell = Cell(_selectedIndex))
            cell->IsSelected(false);
        if (SkinItemContext* cell = Cell(worn))
            cell->IsSelected(true);
        _selectedIndex = worn;
    }
    // Both flags describe the highlighted skin; after the reset that is the worn one, which can be
    // neither applied nor unlocked.
    ShowQuestData(false);
    IsSkinAvailable(false);
}

// The profile refuses a skin the player does not own, so the cells show the skin it wears after
// the request rather than the one asked for; the close then returns the preview to it.
void StartScreenContext::OnApplyPlayerView(const ApplySelectedSkinAction&) {
    // The worn skin is read before the request, since afterwards the profile may name another and
    // the old cell could no longer be found.
    const int worn = _playerState.CurrentSkin();
    _signalBus.Fire(SetPlayerSkinSignal{_selectedIndex});
    if (SkinItemContext* cell = Cell(worn))
        cell->IsOnPlayer(false);
    // After a refusal this is the same cell as above, so its mark is simply put back.
    if (SkinItemContext* cell = Cell(_playerState.CurrentSkin()))
        cell->IsOnPlayer(true);
    // Closing goes through the bus, so OnCloseSkins runs just as it does for the close button. It
    // comes last because it compares the highlight with the skin now worn.
    _signalBus.Fire(CloseSkinsAction{});
}

void StartScreenContext::RefreshLevelData() {
    Level(std::to_string(_playerState.Level()));
    XpProgress(_playerProgressController.GetPlayerProgressString());
    LvlProgress(_playerProgressController.GetPlayerProgress());
}

void StartScreenContext::SelectSkin(int index, bool isRewardForQuest, const std::string& questId) {
    const bool owns = Owns(index);
    // An owned skin can be applied unless it is already worn; a locked one shows its quest if it
    // is a reward. The worn skin, and a locked skin without a quest, set neither flag.
    IsSkinAvailable(owns && index != _playerState.CurrentSkin());
    ShowQuestData(!owns && isRewardForQuest);
    if (ShowQuestData())
        ShowQuest(questId);
    // The old mark is cleared before the new one is set. In the other order, a click on the cell
    // already highlighted would leave it unmarked.
    if (SkinItemContext* cell = Cell(_selectedIndex))
        cell->IsSelected(false);
    _selectedIndex = index;
    if (SkinItemContext* cell = Cell(index))
        cell->IsSelected(true);
    _signalBus.Fire(PlayerViewSelected{index});
}

// A quest that requires nothing (or one the quest data lacks) shows no progress rather than a
// division by zero.
void StartScreenContext::ShowQuest(const std::string& questId) {
    // The type needs its namespace here because the bound accessor QuestProgress hides it inside
    // the class.
    const crowd::QuestProgress progress = _questController.GetQuestProgress(questId);
    // The casts keep the fraction: 3 of 12 gives 0.25, where integer division would give 0.
    QuestProgress(progress.RequiredCount > 0
                      ? static_cast<float>(progress.CurrentCount) / static_cast<float>(progress.RequiredCount)
                      : 0.0f);
    // The description's {0} stands for the required count, while the counter below takes the
    // current count first, as in "3/12".
    const std::array<FormatArgument, 1> required{progress.RequiredCount};
    QuestDescription(Format(progress.FormattedDescription, required));
    const std::array<FormatArgument, 2> counts{progress.CurrentCount, progress.RequiredCount};
    QuestProgressCounter(Format("{0}/{1}", counts));
}

bool StartScreenContext::Owns(int skin) const {
    // The profile lists owned skins by index in no assumed order, so the whole list is searched;
    // an empty list owns nothing.
    for (int i = 0; i < _playerState.PlayerSkinsCount(); ++i)
        if (_playerState.GetPlayerSkins(i) == skin)
            return true;
    return false;
}

SkinItemContext* StartScreenContext::Cell(int index) const {
    const auto& skins = Skins();
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 5 cells, 0 to 4 are valid, and callers must check for nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= skins.Count())
        return nullptr;
    return &skins[static_cast<std::size_t>(index)];
}

}  // namespace crowd
