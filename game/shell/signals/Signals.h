#pragma once

#include <functional>
#include <span>
#include <string>
#include <utility>

#include "game/shell/signals/PlayerData.h"

// The records published on the signal bus; the type of a record is its signal's identity. A sender
// fills a record and fires it, and every handler has run when the fire returns. Some senders fire
// one record again and again, so a handler reads a record only while it runs and never keeps it.
// A new record holds zero, false and empty values (QuestItemSignal's ItemCount excepted).
namespace crowd {

// Scene changes and loading.

class SceneChangeSignal {
public:
    // true: a change of scene configuration has started; false: it has completed.
    bool State() const { return _state; }
    void State(bool value) { _state = value; }
    // The scene configuration being loaded.
    const std::string& Name() const { return _name; }
    void Name(std::string value) { _name = std::move(value); }

private:
    bool _state = false;
    std::string _name;
};

class LoadingSceneProgressSignal {
public:
    // Progress of the running scene change, 0 to 1.
    float Value() const { return _value; }
    void Value(float value) { _value = value; }

private:
    float _value = 0.0f;
};

struct LoadLocationSignal {
    std::string LocationName;  // the scene configuration to change to
};

struct CircleFadeSignal {
    std::function<void()> OnFade;       // runs when the fade has covered the screen
    std::function<void()> OnCompleted;  // runs when the fade has finished
};

// The player and the profile.

struct PlayerCreatedSignal {
    std::string Name;  // the name the player entered
};

struct PlayerExistsSignal {};            // a player name is stored
struct OpenCreatePlayerWindowSignal {};  // no player name is stored yet: the name form opens

struct SetPlayerSkinSignal {
    int ViewIndex = 0;  // the skin the player wears from now on
};

struct PlayerViewSelected {
    int ViewIndex = 0;  // the skin shown on the player's character while the player chooses
};

struct PlayerViewAppliedSignal {
    int ViewIndex = 0;
};

struct SkinUnlockedSignal {
    int SkinIndex = 0;  // a skin the player now owns
};

struct GameRatedSignal {};

// Experience.

struct LevelUpSignal {};

struct XpChangedSignal {
    int Value = 0;  // the player's new experience points within the level
};

struct DoubleXpSignal {};  // asks to double the experience of the last match
struct XpDoubledSignal {};
struct FailedToDoubleXpSignal {};

// Outcome of the advertising service's rent-player request.
struct PlayerRentedSignal {};
struct FailedToRentSignal {};

// The match.

struct ResetGameSignal {};  // a new match is being set up
struct StartGameSignal {};  // the match starts

struct AxisSignal {
    float v = 0.0f;  // vertical axis
    float h = 0.0f;  // horizontal axis
};

struct PlayerKilledSignal {
    std::string Name;  // the killed leader
    bool IsLocalPlayer = false;
    std::string KilledByName;  // the leader of the crowd that killed it
    bool IsKilledByLocalPlayer = false;
};

struct LocalPlayerKilledSignal {};  // the player's own leader was killed
struct TimeOutSignal {};            // the match time ran out
struct GameOverSignal {};           // the in-match display reports the end of the match

struct OnFinalScoreSignal {
    // One row per crowd leader. The rows belong to the sender, which refills them at every game
    // over: a receiver that keeps rows copies them.
    std::span<const crowd::PlayerData> PlayerData;
};

struct MaxScoreSignal {
    int Score = 0;  // the player's score in the match just ended
};

struct PlayerLeaderboardPositionSignal {
    int Position = 0;  // the player's place in the match, 1 for the winner
};

// The end-of-match screens.

struct ContinueAction {};        // back to the start menu; a new match is set up
struct ShowRateDialogSignal {};  // the rate dialog opens
struct MatchFinishedSignal {};   // the results screen was left without the rate dialog

// Quests.

struct QuestItemSignal {
    std::string ItemId;
    int ItemCount = 1;
};

struct QuestCompletedSignal {
    std::string QuestId;
};

// Input actions, one per action of the input map, in the map's order.

struct StartGameAction {};
struct StartBiggerAction {};
struct RateGameAction {};
struct OpenSkinsAction {};
struct ApplySelectedSkinAction {};
struct CloseSkinsAction {};
struct RentPlayerAction {};
struct SetNameAction {};
struct ContinueFromTimeoutAction {};
struct ContinueFromKilledAction {};
struct DoubleContinueAction {};
struct RateNowAction {};
struct RateLaterAction {};

}  // namespace crowd
