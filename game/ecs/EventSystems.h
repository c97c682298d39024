#pragma once

#include <utility>
#include <vector>

#include "game/ecs/Contexts.h"
#include "platform/ecs/ReactiveSystem.h"

namespace crowd {

// The reactive system that reports changes of one Game component to listeners. `TEvent` describes
// the event:
//   Component, Listeners      the event's record and its listener-list record;
//   kTrigger                  ecs::GroupEvent::Added (component added or replaced, flag set) or
//                             ecs::GroupEvent::Removed (component removed or replaced, flag cleared);
//   Notify(listener, entity, component)   calls the listener; `component` is the record the entity
//                             holds when its dispatch begins (nullptr for a removal).
//
// Each entity collected since the last run is reported once, with the value it holds when its
// dispatch begins. Listeners are called from a copy of their list, so they may register, unregister
// and change entities while they are called; such changes count from the next dispatch on. An entity
// or a listener list that an earlier call of the same run took away is skipped.
template <class TEvent>
class EventSystem : public ecs::ReactiveSystem<GameEntity> {
public:
    using Component = typename TEvent::Component;
    using Listeners = typename TEvent::Listeners;
    static constexpr int kSlot = GameComponentSlot<Component>::value;
    static constexpr int kListenerSlot = GameComponentSlot<Listeners>::value;

protected:
    EventSystem(GameContext& context, Filter filter)
        : ReactiveSystem(context, {{GameMatcher::Single<kSlot>(), TEvent::kTrigger}}, std::move(filter)) {}

    // Whether the entity is in the state the event reports: holding the component after an addition,
    // without it after a removal.
    static bool Reports(const GameEntity& entity) {
        return entity.HasComponent(kSlot) == (TEvent::kTrigger == ecs::GroupEvent::Added);
    }

    // Copies the holder's listeners into the buffer; false when the holder has no list.
    bool CopyListeners(const GameEntity& holder) {
        const auto* listeners = accessors::Read<Listeners>(holder, kListenerSlot);
        if (listeners == nullptr || !listeners->value)
            return false;
        _listenerBuffer.assign(listeners->value->begin(), listeners->value->end());
        return true;
    }

    void NotifyCopiedListeners(GameEntity* entity, const Component* component) {
        for (auto* listener : _listenerBuffer)
            TEvent::Notify(*listener, entity, component);
    }

private:
    std::vector<accessors::ListenerOf<Listeners>> _listenerBuffer;
};

// An event whose listeners sit on the changed entity itself.
template <class TEvent>
class SelfEventSystem final : public EventSystem<TEvent> {
    using Base = EventSystem<TEvent>;

public:
    explicit SelfEventSystem(Contexts& contexts)
        : Base(contexts.game(), [](const GameEntity& entity) {
              return Base::Reports(entity) && entity.HasComponent(Base::kListenerSlot);
          }) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) {
            if (!Base::Reports(*entity) || !Base::CopyListeners(*entity))
                continue;
            Base::NotifyCopiedListeners(entity,
                                        accessors::Read<typename Base::Component>(*entity, Base::kSlot));
        }
    }
};

// An event whose listeners sit on any entity of the context, usually one that holds only listeners.
template <class TEvent>
class AnyEventSystem final : public EventSystem<TEvent> {
    using Base = EventSystem<TEvent>;

public:
    explicit AnyEventSystem(Contexts& contexts)
        : Base(contexts.game(), &Base::Reports),
          _listeners(contexts.game().GetGroup(GameMatcher::Single<Base::kListenerSlot>())) {}

protected:
    void Execute(const std::vector<GameEntity*>& entities) override {
        for (GameEntity* entity : entities) {
            if (!Base::Reports(*entity))
                continue;
            const auto* component = accessors::Read<typename Base::Component>(*entity, Base::kSlot);
            // The holders are read afresh for every changed entity.
            for (GameEntity* holder : _listeners.GetEntities(_buffer)) {
                if (Base::CopyListeners(*holder))
                    Base::NotifyCopiedListeners(entity, component);
            }
        }
    }

private:
    ecs::Group<GameEntity>& _listeners;
    std::vector<GameEntity*> _buffer;
};

}  // namespace crowd
