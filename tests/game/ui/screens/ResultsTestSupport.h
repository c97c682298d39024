/*
 * Builds the world that the end-of-match view models need and records what they report. Members
 * are made in declaration order, and that order carries the setup: the bus, then its signals, then
 * the controllers that use it. The constructor's body subscribes the recorders last. Tests take a
 * view model from one of the `Make` methods, end a match with `Finish` and read `fired`.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/ecs/Contexts.h"
#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/RateService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/PlayerData.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/GameOverContext.h"
#include "game/ui/screens/KilledUiContext.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd::test_support {

// What the end-of-match screens are made with: the signals of a match's end declared on one bus,
// a profile in a folder of its own, its experience, the store page and a scheduler stepped by hand.
// `fired` lists what the screens report, in order ("max 12", "place 3", "continue", ...).
class ResultsWorld {
public:
    // By now the signals are declared and `fired` exists, so a handler can be called from the
    // first subscription on.
    ResultsWorld() {
        bus.Subscribe(this, &ResultsWorld::OnMaxScore);
        bus.Subscribe(this, &ResultsWorld::OnPosition);
        bus.Subscribe(this, &ResultsWorld::OnShowRateDialog);
        bus.Subscribe(this, &ResultsWorld::OnContinue);
        bus.Subscribe(this, &ResultsWorld::OnMatchFinished);
        bus.Subscribe(this, &ResultsWorld::OnDoubleXp);
        bus.Subscribe(this, &ResultsWorld::OnRated);
    }

    // Every call makes a new view model over the same bus, profile and scheduler, so a second one
    // would share that state with the first.
    std::shared_ptr<GameOverContext> MakeResults() {
        return std::make_shared<GameOverContext>(contexts, bus, general, profile, rateService, progress,
                                                 scheduler);
    }
    std::shared_ptr<KilledUiContext> MakeKilled() {
        return std::make_shared<KilledUiContext>(contexts, bus, scheduler);
    }

    // The end of a match with these final scores.
    void Finish(const std::vector<PlayerData>& rows) { bus.Fire(OnFinalScoreSignal{rows}); }

    // The third value tells the local player's row from a bot's: false here, true in `Player`. The
    // values are given by position, so they must follow the order of the fields in `PlayerData`.
    static PlayerData Bot(std::string name, int score, bool killed = false) {
        return PlayerData{std::move(name), score, false, killed};
    }
    static PlayerData Player(int score, bool killed = false) {
        return PlayerData{"Hero", score, true, killed};
    }

    // Comes first so that it is already capturing while the members below are made, and is still
    // there while they are destroyed.
    ConsoleCapture console;  // a new profile's and an odd place's lines
    // Stands before `profile`, so the folder is made before the profile's controller and outlives
    // it.
    DataDirectory data;
    Contexts contexts;
    signals::SignalBus bus;
    // The value itself carries nothing. The field exists so that the declarations run between the
    // making of `bus` and of `progress`; in the constructor's body they would come too late, as
    // all members are made by then.
    bool declared = DeclareSignals(bus);
    routines::Scheduler scheduler;
    GeneralSettings general = [] {
        GeneralSettings settings;
        // Differs from white in two channels, so a white label cannot pass for the player's name
        // in a colour check.
        settings.PlayerNameColor = {1.0f, 0.9f, 0.0f, 1.0f};
        return settings;
    }();
    XpSettings xp = [] {
        XpSettings settings;
        settings.Xp = {1000, 2000};
        return settings;
    }();
    OtherSettings other = [] {
        OtherSettings settings;
        settings.BundleId = "com.example.crowd";
        return settings;
    }();
    // The save controller and its file service are handed over as shared pointers and no other
    // member keeps a copy.
    PlayerStateController profile{std::make_shared<SaveLoadController>(std::make_shared<FileService>())};
    PlayerProgressController progress{bus, xp, profile};
    RateService rateService{other};
    std::vector<std::string> fired;

private:
    // Before the progress controller, which subscribes when it is made.
    static bool DeclareSignals(signals::SignalBus& bus) {
        // A signal that a test or a view model newly uses belongs in this list, so that it is
        // declared before anything subscribes.
        bus.Declare<ResetGameSignal>();
        bus.Declare<OnFinalScoreSignal>();
        bus.Declare<TimeOutSignal>();
        bus.Declare<LocalPlayerKilledSignal>();
        bus.Declare<ContinueFromTimeoutAction>();
        bus.Declare<ContinueFromKilledAction>();
        bus.Declare<DoubleContinueAction>();
        bus.Declare<XpDoubledSignal>();
        bus.Declare<FailedToDoubleXpSignal>();
        bus.Declare<RateNowAction>();
        bus.Declare<RateLaterAction>();
        bus.Declare<GameRatedSignal>();
        bus.Declare<ContinueAction>();
        bus.Declare<MaxScoreSignal>();
        bus.Declare<PlayerLeaderboardPositionSignal>();
        bus.Declare<ShowRateDialogSignal>();
        bus.Declare<MatchFinishedSignal>();
        bus.Declare<DoubleXpSignal>();
        bus.Declare<LevelUpSignal>();
        bus.Declare<XpChangedSignal>();
        return true;
    }

    void OnMaxScore(const MaxScoreSignal& signal) { fired.push_back("max " + std::to_string(signal.Score)); }
    void OnPosition(const PlayerLeaderboardPositionSignal& signal) {
        fired.push_back("place " + std::to_string(signal.Position));
    }
    void OnShowRateDialog(const ShowRateDialogSignal&) { fired.push_back("rate dialog"); }
    void OnContinue(const ContinueAction&) { fired.push_back("continue"); }
    void OnMatchFinished(const MatchFinishedSignal&) { fired.push_back("match finished"); }
    void OnDoubleXp(const DoubleXpSignal&) { fired.push_back("double xp"); }
    void OnRated(const GameRatedSignal&) { fired.push_back("rated"); }
};

}  // namespace crowd::test_support
