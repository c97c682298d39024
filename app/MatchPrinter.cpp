/*
 * Writes a match as plain text lines to the stream it is given. The crowd lines are pulled from
 * the leader group by time through Update, while the kill lines are pushed by the signal bus, so
 * the two interleave in the order they happen. BeginMatch must run before a match's first Update,
 * since it sets the time of the first crowd line.
 */
#include "app/MatchPrinter.h"

#include <algorithm>
#include <cmath>

#include "game/shell/logging/ControlCharacters.h"
#include "game/shell/signals/Signals.h"
#include "platform/signals/SignalBus.h"

namespace crowd {
namespace {

// Takes its text by value, so the cleaning works on a copy and the entity's or signal's own name
// stays as it was.
std::string Printable(std::string text) {
    RemoveControlCharacters(text);
    return text;
}

// "m:ss" of match time.
std::string Clock(float seconds) {
    // Rounds down, so 69.8 gives whole 69 and prints "1:09"; the extra zero is added only for a
    // seconds part under 10.
    const int whole = static_cast<int>(std::floor(seconds));
    const int secondsPart = whole % 60;
    return std::to_string(whole / 60) + (secondsPart < 10 ? ":0" : ":") + std::to_string(secondsPart);
}

}  // namespace

MatchPrinter::MatchPrinter(Contexts& contexts, signals::SignalBus& signalBus, std::ostream& out)
    : _leaders(contexts.game().GetGroup(GameMatcher::CrowdLeader())), _signalBus(signalBus), _out(out) {
    _signalBus.Subscribe(this, &MatchPrinter::OnPlayerKilled);
}

MatchPrinter::~MatchPrinter() {
    _signalBus.Unsubscribe(this, &MatchPrinter::OnPlayerKilled);
}

void MatchPrinter::BeginMatch(int number, std::optional<int> count) {
    _out << "Match " << number;
    if (count)
        _out << " of " << *count;
    _out << '\n';
    _nextCrowdsAt = kCrowdsInterval;
}

void MatchPrinter::Update(float matchSeconds) {
    if (matchSeconds < _nextCrowdsAt)
        return;
    PrintCrowds(matchSeconds);
    // Steps from the due time and not from matchSeconds, so a late frame does not shift later
    // lines: one printed at 10.3 still leaves the next due at 20.
    _nextCrowdsAt += kCrowdsInterval;
}

void MatchPrinter::PrintCrowds(float matchSeconds) {
    _leaders.GetEntities(_leaderList);
    // Sorting by creation index keeps each crowd in the same place from one line to the next,
    // whatever order the group returns.
    std::sort(_leaderList.begin(), _leaderList.end(),
              [](GameEntity* a, GameEntity* b) { return a->creationIndex() < b->creationIndex(); });
    _out << "  " << Clock(matchSeconds);
    for (GameEntity* leader : _leaderList) {
        _out << (leader == _leaderList.front() ? "  " : " | ") << Printable(leader->name()->Name) << ' ';
        if (leader->isKilled())
            _out << "killed";
        else
            _out << (leader->hasFollowersCounter() ? leader->followersCounter()->Value : 0);
    }
    _out << '\n';
}

void MatchPrinter::OnPlayerKilled(const PlayerKilledSignal& signal) {
    _out << "  " << Printable(signal.Name) << (signal.IsLocalPlayer ? " (you)" : "") << " was killed by "
         << Printable(signal.KilledByName) << (signal.IsKilledByLocalPlayer ? " (you)" : "") << '\n';
}

void MatchPrinter::PrintRanking(const std::vector<PlayerData>& ranking) {
    _out << "Final ranking\n";
    int place = 1;
    for (const PlayerData& row : ranking) {
        _out << "  " << place++ << ". " << Printable(row.Name) << (row.IsPlayer ? " (you)" : "") << "  "
             << row.Score << (row.IsKilled ? "  killed" : "") << '\n';
    }
}

}  // namespace crowd
