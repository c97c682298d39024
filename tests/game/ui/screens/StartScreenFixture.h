/*
 * Builds the start screen's view model over profile, quest, progress and rating services, and
 * turns chosen signals into strings a test can compare. The constructor writes the quest files,
 * declares the signals and fills the settings; Start then writes the profile and makes the
 * services, those the screen needs before the screen itself. All of them share one bus, so a test
 * fires a signal and looks at `fired`, the screen or Profile(). Start has to run before anything
 * uses the screen or the profile, because the pointers to them are null until then.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/profile/PlayerProgressController.h"
#include "game/shell/profile/PlayerStateController.h"
#include "game/shell/profile/QuestController.h"
#include "game/shell/profile/skins/PlayerCharViews.h"
#include "game/shell/services/FileService.h"
#include "game/shell/services/RateService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "game/ui/screens/StartScreenContext.h"
#include "platform/engine/ComponentTypes.h"
#include "platform/engine/Resources.h"
#include "platform/routines/Scheduler.h"
#include "platform/signals/SignalBus.h"
#include "tests/game/shell/logging/ConsoleCapture.h"
#include "tests/game/shell/profile/DataDirectory.h"

namespace crowd::test_support {

// The start screen's services over a profile file of the test's own, wired to the signals as the
// containers wire them, and a record of what the screen fires. The skins: 0 is owned from the
// start, 1 is the reward of "Kill3" (1 of 3 leaders so far), 2 is owned when the profile says so,
// 3 is locked and no reward, 4 is the reward of a quest the quest data lacks.
class StartScreenFixture {
public:
    StartScreenFixture() {
        // Quest definitions belong to the assets folder that `resources` is opened on, and they
        // are in place before Start makes the quest controller.
        assets.Write("resources/QuestData.json", R"({
          "Items": [{"Id": "KillPlayers", "FormattedDescription": "Defeat {0} leaders"}],
          "Quests": [{"QuestId": "Kill3", "Type": "Combine", "ItemId": "KillPlayers", "RequiredCount": 3}]
        })");
        // The player's own counts go to the data directory instead. A sum of 1 against the
        // RequiredCount of 3 leaves Kill3 unfinished.
        data.Write("QuestDb.json",
                   R"({"CompletedQuests":[],"ItemCountSum":{"KillPlayers":1},"ItemCountMax":{}})");
        // Runs before Start subscribes the profile, so the recorders are subscribed ahead of the
        // profile's handlers.
        DeclareSignals();
        // The position in this list is the index that the profile's CurrentSkin and PlayerSkins
        // and the signals' ViewIndex refer to. Reordering it changes what every stored profile in
        // the tests means.
        skins.PlayerViews({Skin("SkinDefault", false, ""), Skin("SkinBarsa", true, "Kill3"),
                           Skin("SkinHockey", false, ""), Skin("SkinFlash", false, ""),
                           Skin("SkinThief", true, "Missing")});
        // A profile at level 2 with 5 points is shown as 5/20, so level 2 takes the second entry.
        xp.Xp = {10, 20, 30};
        other.BundleId = "com.example.crowd";
    }

    // Loads `profileJson` as the stored profile and makes the screen, activated as its holder does.
    StartScreenContext& Start(const std::string& profileJson) {
        // Written before the controller that loads it is made.
        data.Write("PlayerState.json", profileJson);
        profile = std::make_unique<PlayerStateController>(
            std::make_shared<SaveLoadController>(std::make_shared<FileService>()));
        // Without these subscriptions a signal from the screen would still be recorded, but the
        // profile would not change with it.
        bus.Subscribe(profile.get(), &PlayerStateController::OnPlayerCreated);
        bus.Subscribe(profile.get(), &PlayerStateController::OnGameRated);
        bus.Subscribe(profile.get(), &PlayerStateController::OnPlayerViewApplied);
        bus.Subscribe(profile.get(), &PlayerStateController::OnLevelUp);
        bus.Subscribe(profile.get(), &PlayerStateController::OnXpChanged);
        quests = std::make_unique<QuestController>(bus, std::make_shared<FileService>(), resources);
        progress = std::make_unique<PlayerProgressController>(bus, xp, *profile);
        rate = std::make_unique<RateService>(other);
        // Owned by a shared_ptr because callers use shared_from_this on the result, which throws
        // when no shared_ptr owns the object.
        screen =
            std::make_shared<StartScreenContext>(*profile, bus, *rate, skins, *quests, *progress, scheduler);
        return *screen;
    }

    // Dereferences `profile`, so it may be called only after Start.
    const ReadonlyPlayerData& Profile() const { return *profile->PlayerState(); }

    DataDirectory data;
    TemporaryFolder assets;
    ConsoleCapture console;
    engine::ComponentTypes types;
    // Uses `assets` and `types` in its initializer. Members are initialised in declaration order,
    // so both must stay above it.
    engine::Resources resources{assets.path(), types};
    signals::SignalBus bus;
    routines::Scheduler scheduler;
    PlayerCharViews skins;
    XpSettings xp;
    OtherSettings other;
    // Pointers, because these objects can be made only once Start has its profile text.
    // Destruction runs upwards from the last member: the screen goes before the services it was
    // given, and those go before the bus.
    std::unique_ptr<PlayerStateController> profile;
    std::unique_ptr<QuestController> quests;
    std::unique_ptr<PlayerProgressController> progress;
    std::unique_ptr<RateService> rate;
    std::shared_ptr<StartScreenContext> screen;
    std::vector<std::string> fired;  // what reached the bus, in order

private:
    // The skins share one colour; the icon name tells them apart.
    static PlayerView Skin(const char* icon, bool isRewardForQuest, const char* questId) {
        PlayerView view;
        view.Color = {0.1f, 0.2f, 0.3f, 1.0f};
        view.Icon = {icon};
        view.IsRewardForQuest = isRewardForQuest;
        view.QuestId = questId;
        return view;
    }

    // A signal declared directly leaves no trace in `fired`. Record declares its signal as well,
    // so each type belongs in one group or the other.
    void DeclareSignals() {
        bus.Declare<OpenCreatePlayerWindowSignal>();
        bus.Declare<SetNameAction>();
        bus.Declare<StartGameAction>();
        bus.Declare<ContinueAction>();
        bus.Declare<RateGameAction>();
        bus.Declare<OpenSkinsAction>();
        bus.Declare<ApplySelectedSkinAction>();
        bus.Declare<LevelUpSignal>();
        bus.Declare<XpChangedSignal>();
        bus.Declare<PlayerLeaderboardPositionSignal>();
        bus.Declare<QuestCompletedSignal>();
        // An ItemId of "KillPlayers" with an ItemCount of 2 is recorded as "quest KillPlayers 2".
        Record<QuestItemSignal>(
            [](const QuestItemSignal& s) { return "quest " + s.ItemId + " " + std::to_string(s.ItemCount); });
        Record<PlayerCreatedSignal>([](const PlayerCreatedSignal& s) { return "created '" + s.Name + "'"; });
        Record<StartGameSignal>([](const StartGameSignal&) { return std::string("start"); });
        Record<GameRatedSignal>([](const GameRatedSignal&) { return std::string("rated"); });
        Record<PlayerViewSelected>(
            [](const PlayerViewSelected& s) { return "preview " + std::to_string(s.ViewIndex); });
        Record<SetPlayerSkinSignal>(
            [](const SetPlayerSkinSignal& s) { return "wear " + std::to_string(s.ViewIndex); });
        Record<CloseSkinsAction>([](const CloseSkinsAction&) { return std::string("close"); });
    }

    // Declares S and records each fire of it, described by `describe`.
    template <class S, class Describe>
    void Record(Describe describe) {
        // Comes first because the recorder subscribes to S in its constructor.
        bus.Declare<S>();
        // The recorder subscribes with its own address, so it lives on the heap, where growth of
        // the vector does not move it.
        recorders.push_back(std::make_unique<Recorder<S, Describe>>(bus, fired, describe));
    }

    // A common base, so that recorders of different signal and lambda types fit in one vector and
    // are deleted through the virtual destructor.
    struct AnyRecorder {
        virtual ~AnyRecorder() = default;
    };
    template <class S, class Describe>
    struct Recorder final : AnyRecorder {
        Recorder(signals::SignalBus& bus, std::vector<std::string>& into, Describe describe)
            : into(into), describe(describe) {
            bus.Subscribe(this, &Recorder::On);
        }
        // The text is made at the moment of the fire, so later changes to the signal's source do
        // not alter the record.
        void On(const S& signal) { into.push_back(describe(signal)); }
        // Refers to the fixture's single list, which keeps the order across signal types.
        std::vector<std::string>& into;
        Describe describe;
    };
    // Declared last and so destroyed first, while `fired` and `bus` still exist.
    std::vector<std::unique_ptr<AnyRecorder>> recorders;
};

}  // namespace crowd::test_support
