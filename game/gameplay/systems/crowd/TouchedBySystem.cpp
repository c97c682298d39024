/*
 * Walks a copy of the touched entities each pass and resolves each touch through the leaders of
 * both sides. A follower's touch ends in a possible switch, a leader's in a possible kill. The
 * follower counts and the last infection time on the leaders are shared state: one resolved touch
 * changes what the next one in the same pass sees.
 */
#include "game/gameplay/systems/crowd/TouchedBySystem.h"

#include "game/shell/services/ITimeService.h"
#include "game/shell/settings/Settings.h"
#include "game/shell/signals/Signals.h"
#include "platform/engine/SceneObject.h"
#include "platform/signals/SignalBus.h"

namespace crowd {

TouchedBySystem::TouchedBySystem(Contexts& contexts, const ITimeService& timeService,
                                 const GeneralSettings& generalSettings, signals::SignalBus& signalBus)
    : _context(contexts.game()),
      _group(contexts.game().GetGroup(GameMatcher::TouchedBy())),
      _timeService(timeService),
      _generalSettings(generalSettings),
      _signalBus(signalBus) {}

void TouchedBySystem::Execute() {
    // Room for every entity there is, so that no crowd fight in play outgrows the copy: the
    // characters are made when the scene loads, so only the first pass reserves.
    _cache.reserve(static_cast<std::size_t>(_context.count()));
    // Read once, so a switch stamps its crowd with this very time and, given a positive interval,
    // the crowd's next touch in the pass finds 0 elapsed and waits.
    const float time = _timeService.Time();
    for (GameEntity* touched : _group.GetEntities(_cache))
        Resolve(*touched, time);
}

void TouchedBySystem::Resolve(GameEntity& touched, float time) {
    GameEntity& leader = *touched.leaderFollower()->Leader;
    // The toucher's crowd as it is now: it may have switched since the contact began.
    GameEntity& touchingLeader = *touched.touchedBy()->Entity->leaderFollower()->Leader;
    // This also delays the killing of a leader. The touch is not removed here, which is what lets
    // it be retried.
    if (time - leader.lastInfectTime()->Value < _generalSettings.InfectTimeInterval)
        return;
    if (!touched.isCrowdLeader()) {
        // The follower's touch is used up whether or not it switched. A leader's touch is removed
        // only by Kill, so it stays recorded while the leader still has followers.
        SwitchCrowdIfOutnumbered(touched, leader, touchingLeader, time);
        touched.RemoveTouchedBy();
    } else if (touched.followersCounter()->Value == 0 && touchingLeader.followersCounter()->Value >= 1) {
        Kill(touched, touchingLeader);
    }
}

void TouchedBySystem::Kill(GameEntity& leader, GameEntity& touchingLeader) {
    // The entity itself is kept, only its object is deactivated, so the final scores can still
    // list the leader as killed.
    leader.isKilled(true);
    leader.isMove(false);
    leader.objectView()->SceneObject->SetActive(false);
    leader.RemoveTouchedBy();
    _signalBus.Fire(PlayerKilledSignal{leader.name()->Name, leader.isPlayer(), touchingLeader.name()->Name,
                                       touchingLeader.isPlayer()});
}

void TouchedBySystem::SwitchCrowdIfOutnumbered(GameEntity& follower, GameEntity& leader,
                                               GameEntity& touchingLeader, float time) {
    const int leaderCount = leader.followersCounter()->Value;
    const int touchingCount = touchingLeader.followersCounter()->Value;
    // A tie changes nothing, which also covers a toucher that is by now in the same crowd. With 6
    // against 5 the follower switches and the counts become 7 and 4.
    if (touchingCount <= leaderCount)
        return;
    follower.ReplaceLeaderFollower(&touchingLeader);
    leader.ReplaceFollowersCounter(leaderCount - 1);
    touchingLeader.ReplaceFollowersCounter(touchingCount + 1);
    leader.ReplaceLastInfectTime(time);
}

}  // namespace crowd
