#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/profile/Event.h"

namespace crowd {

class PlayerStateFormat;

// The player profile as its readers see it: the values and their change events. The one profile
// object of a run is a MutablePlayerData handed out as this view, so every holder sees each change
// at once. The protected writers store a value without raising anything; the file reader uses them.
class ReadonlyPlayerData {
public:
    ReadonlyPlayerData() = default;
    ReadonlyPlayerData(const ReadonlyPlayerData&) = delete;
    ReadonlyPlayerData& operator=(const ReadonlyPlayerData&) = delete;
    virtual ~ReadonlyPlayerData() = default;

    // The name the player entered; empty until the name form is confirmed (the file holds null then).
    const std::string& Name() const { return _name; }
    int MaxScore() const { return _maxScore; }
    bool HasRated() const { return _hasRated; }
    int CurrentSkin() const { return _currentSkin; }  // index in the scene's skin list
    int Coins() const { return _coins; }
    int Level() const { return _level; }
    int CurrentXp() const { return _currentXp; }  // experience gathered inside the current level

    // The owned skins, as skin-list indices in the order they were gained.
    int PlayerSkinsCount() const { return static_cast<int>(_playerskins.size()); }
    int GetPlayerSkins(int index) const { return _playerskins.at(static_cast<std::size_t>(index)); }
    // The first owned skin for which `predicate` holds, or 0 when none does.
    int FindPlayerSkin(const std::function<bool(int)>& predicate) const;

    // Raised with the new value by the matching writer of MutablePlayerData.
    Event<const std::string&> OnNameChanged;
    Event<int> OnMaxScoreChanged;
    Event<int> OnCurrentSkinChanged;
    Event<int> OnCoinsChanged;
    Event<int> OnLevelChanged;
    Event<int> OnCurrentXpChanged;

protected:
    void Name(std::string value) { _name = std::move(value); }
    void MaxScore(int value) { _maxScore = value; }
    void HasRated(bool value) { _hasRated = value; }
    void CurrentSkin(int value) { _currentSkin = value; }
    void Coins(int value) { _coins = value; }
    void Level(int value) { _level = value; }
    void CurrentXp(int value) { _currentXp = value; }

    std::vector<int> _playerskins;

private:
    friend class PlayerStateFormat;

    std::string _name;
    int _maxScore = 0;
    bool _hasRated = false;
    int _currentSkin = 0;
    int _coins = 0;
    int _level = 0;
    int _currentXp = 0;
};

}  // namespace crowd
