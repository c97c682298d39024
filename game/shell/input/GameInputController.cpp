/*
 * Translates game signals into input map switches. Each handler ends in DisableInput or
 * EnableOnly, and the input service holds the resulting state. The class stores no phase of its
 * own, so the latest signal decides which category is live.
 */
#include "game/shell/input/GameInputController.h"

#include "game/shell/input/InputConsts.h"
#include "game/shell/logging/LogManager.h"

namespace crowd {
namespace {

using Category = InputConsts::Category;

constexpr std::string_view kInputDisabled = "Input disabled";
constexpr std::string_view kStartMenuEnabled = "StartMenu input enabled";

ILog& Log() {
    // The static initialiser runs once, on first use, so the logger is fetched and switched off
    // before a line can reach it.
    static ILog& log = []() -> ILog& {
        ILog& logger = LogManager::GetLogger("GameInputController");
        logger.IsEnabled(false);
        return logger;
    }();
    return log;
}

}  // namespace

GameInputController::GameInputController(std::shared_ptr<IInputService> inputService)
    : _inputService(std::move(inputService)) {
    _inputService->DisableInput();
}

void GameInputController::OnSceneChanged(const SceneChangeSignal& signal) {
    if (signal.State())
        DisableInput(kInputDisabled);
}

void GameInputController::OnCircleFade(const CircleFadeSignal&) {
    DisableInput(kInputDisabled);
}

void GameInputController::OnOpenCreatePlayerWindow(const OpenCreatePlayerWindowSignal&) {
    EnableOnly(Category::EnterNameFormMap, "Enter name input enabled");
}

void GameInputController::OnPlayerCreated(const PlayerCreatedSignal&) {
    EnableOnly(Category::StartMenuMap, kStartMenuEnabled);
}

void GameInputController::OnPlayerExists(const PlayerExistsSignal&) {
    EnableOnly(Category::StartMenuMap, kStartMenuEnabled);
}

// Starting takes two steps: this action switches input off, and the later StartGameSignal brings
// in the game map, so no menu button works in between.
void GameInputController::OnStartGame(const StartGameAction&) {
    DisableInput(kInputDisabled);
}

void GameInputController::OnGameStarted(const StartGameSignal&) {
    EnableOnly(Category::GameMap, "Game input enabled");
}

void GameInputController::OnTimeOut(const TimeOutSignal&) {
    // The empty braces make an empty string_view, for which EnableOnly writes no log line.
    EnableOnly(Category::TimeoutMap, {});
}

void GameInputController::OnPlayerKilled(const LocalPlayerKilledSignal&) {
    EnableOnly(Category::KilledMap, {});
}

void GameInputController::OnShowRateDialog(const ShowRateDialogSignal&) {
    EnableOnly(Category::RateDialogMap, {});
}

void GameInputController::OnContinueFromGameOver(const ContinueAction&) {
    EnableOnly(Category::StartMenuMap, kStartMenuEnabled);
}

void GameInputController::OnOpenSkins(const OpenSkinsAction&) {
    EnableOnly(Category::SelectSkinsMap, "Select skin input enabled");
}

void GameInputController::OnCloseSkins(const CloseSkinsAction&) {
    EnableOnly(Category::StartMenuMap, kStartMenuEnabled);
}

void GameInputController::DisableInput(std::string_view logLine) {
    Log().Info(logLine);  // written before the switch
    _inputService->DisableInput();
}

void GameInputController::EnableOnly(int categoryId, std::string_view logLine) {
    // The order matters: DisableInput covers all maps, so calling it after SetCategory would
    // switch the new category off again.
    _inputService->DisableInput();
    _inputService->SetCategory(true, categoryId);
    if (!logLine.empty())
        Log().Info(logLine);
}

}  // namespace crowd
