#pragma once

#include <memory>
#include <string_view>

#include "game/shell/input/IInputService.h"
#include "game/shell/signals/Signals.h"

namespace crowd {

// Keeps exactly the input map category of the game's current phase enabled: each handler switches
// every map off, then the phase's one category on, if it has one. Its logger is switched off.
// The game-scene container binds each handler to its signal.
class GameInputController {
public:
    // Switches every map off.
    explicit GameInputController(std::shared_ptr<IInputService> inputService);

    void OnSceneChanged(const SceneChangeSignal& signal);  // only the start of a change disables input
    void OnCircleFade(const CircleFadeSignal& signal);
    void OnOpenCreatePlayerWindow(const OpenCreatePlayerWindowSignal& signal);
    void OnPlayerCreated(const PlayerCreatedSignal& signal);
    void OnPlayerExists(const PlayerExistsSignal& signal);
    void OnStartGame(const StartGameAction& signal);
    void OnGameStarted(const StartGameSignal& signal);
    void OnTimeOut(const TimeOutSignal& signal);
    void OnPlayerKilled(const LocalPlayerKilledSignal& signal);
    void OnShowRateDialog(const ShowRateDialogSignal& signal);
    void OnContinueFromGameOver(const ContinueAction& signal);
    void OnOpenSkins(const OpenSkinsAction& signal);
    void OnCloseSkins(const CloseSkinsAction& signal);

private:
    void DisableInput(std::string_view logLine);
    // An empty log line writes none.
    void EnableOnly(int categoryId, std::string_view logLine);

    std::shared_ptr<IInputService> _inputService;
};

}  // namespace crowd
