#include "game/gameplay/movement/MoveSystem.h"

#include "game/shell/services/ITimeService.h"
#include "platform/engine/navigation/NavigationAgent.h"

namespace crowd {

namespace {

// A step reads records, an agent and a transform that lie apart in memory, each found only through
// the one before. The loop asks for them ahead of the step, one link per stage and this many
// members apart, so that a step finds them in the cache instead of waiting on each in turn.
constexpr int kLookAhead = 4;

using Member = ecs::EntityIterator<GameEntity>;

// A member `distance` members on from `from`, or `end` when the group has no more.
Member Ahead(Member from, Member end, int distance) {
    for (int step = 0; step < distance && from != end; ++step)
        ++from;
    return from;
}

// Prefetches through `fetch` for the member at `lead`, if any, and moves `lead` on. The helpers are
// forced inline: a call whose only effect is a prefetch reads to the optimiser as one without
// effects, and it drops the call with the prefetch.
template <class TFetch>
[[gnu::always_inline]] inline void FetchAndMoveOn(Member& lead, Member end, TFetch fetch) {
    if (lead == end)
        return;
    fetch(**lead);
    ++lead;
}

[[gnu::always_inline]] inline void PrefetchRecords(const GameEntity& entity) {
    __builtin_prefetch(entity.speed());
    __builtin_prefetch(entity.position());
    __builtin_prefetch(entity.direction());
    __builtin_prefetch(entity.navMeshAgent());
    __builtin_prefetch(entity.previousPosition());
    __builtin_prefetch(entity.lastDeltaMove());
}

[[gnu::always_inline]] inline void PrefetchAgent(const GameEntity& entity) {
    __builtin_prefetch(entity.navMeshAgent()->Value);
}

// Reads the agent ahead of its step, so it skips an entity that has none.
[[gnu::always_inline]] inline void PrefetchTransform(const GameEntity& entity) {
    if (const engine::NavigationAgent* agent = entity.navMeshAgent()->Value)
        __builtin_prefetch(&agent->transform());
}

// The offset of one step: the direction (normalised) at the entity's speed for the frame.
engine::Vector3 StepOffset(const GameEntity& entity, float deltaTime) {
    return engine::Normalize(entity.direction()->Value) * entity.speed()->Value * deltaTime;
}

}  // namespace

MoveSystem::MoveSystem(Contexts& contexts, const ITimeService& timeService)
    : _group(contexts.game().GetGroup(
          GameMatcher::AllOf({GameMatcher::Move(), GameMatcher::Speed(), GameMatcher::Position(),
                              GameMatcher::Direction(), GameMatcher::NavMeshAgent()}))),
      _timeService(timeService) {}

void MoveSystem::Execute() {
    const float deltaTime = _timeService.SmoothedDeltaTime();
    const Member end = _group.end();
    Member transformLead = Ahead(_group.begin(), end, kLookAhead);
    Member agentLead = Ahead(transformLead, end, kLookAhead);
    Member recordLead = Ahead(agentLead, end, kLookAhead);
    // The next member's offset is worked out before this member moves: its square root and
    // division then run while the move slides, instead of holding up the start of each step.
    // Nothing a step does changes another entity's direction or speed.
    engine::Vector3 nextOffset{0.0f};
    if (_group.begin() != end)
        nextOffset = StepOffset(**_group.begin(), deltaTime);
    for (Member member = _group.begin(); member != end;) {
        FetchAndMoveOn(recordLead, end, PrefetchRecords);
        FetchAndMoveOn(agentLead, end, PrefetchAgent);
        FetchAndMoveOn(transformLead, end, PrefetchTransform);
        GameEntity* entity = *member;
        const engine::Vector3 offset = nextOffset;
        if (++member != end)
            nextOffset = StepOffset(**member, deltaTime);
        // A character that stands (the player's leader before the first input) takes no step at all.
        if (entity->speed()->Value == 0.0f)
            continue;
        RecordStep(*entity);
        entity->navMeshAgent()->Value->Move(offset);
    }
}

// `Position` holds the scene object's position as read back in the last pass, so the sample is the
// distance the object covered between two steps, whatever moved it.
void MoveSystem::RecordStep(GameEntity& entity) {
    const engine::Vector3 position = entity.position()->Value;
    if (entity.hasPreviousPosition()) {
        if (!entity.hasLastDeltaMove())
            entity.AddLastDeltaMove(0.0f, 0.0f, 0.0f, 0.0f);
        const float sample = engine::SqrMagnitude(position - entity.previousPosition()->Value);
        const float older = entity.lastDeltaMove()->Val2;
        const float newer = entity.lastDeltaMove()->Val3;
        entity.ReplaceLastDeltaMove(older, newer, sample, (older + newer + sample) / 3.0f);
    }
    entity.ReplacePreviousPosition(position);
}

}  // namespace crowd
