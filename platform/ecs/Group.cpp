/*
 * Keeps the set of matching entities current and tells observers who joins or leaves. HandleEntity
 * and its silent variant test the matcher, then let the result of the set's insert or erase decide
 * whether membership really changed. On a real change the cached snapshot is dropped, and
 * HandleEntity then calls the observers. The owner hears when the group starts or stops having
 * observers, or having ones that check entries.
 */
#include "platform/ecs/Group.h"

#include <algorithm>

#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"

namespace ecs {

void GroupBase::Reserve(std::size_t storageSlots) {
    _entities.Reserve(storageSlots);
    _reservedSlots = storageSlots;
    for (const Observer& entry : _observers)
        entry.observer->Reserve(storageSlots);
}

void GroupBase::AddObserver(IGroupObserver& observer, GroupEvent events) {
    // Both states are sampled before the list changes, so the owner is told of a transition, not
    // of each observer: a second observer that checks nothing stays unreported.
    const bool wasObserved = hasObservers();
    const bool wasChecking = checksEntries();
    _observers.push_back({&observer, events != GroupEvent::Removed, events != GroupEvent::Added});
    if (observer.checksEntries())
        ++_checkingObservers;
    // An observer that joins late gets the room reserved so far, which is 0 before the first
    // Reserve.
    observer.Reserve(_reservedSlots);
    reportIfChanged(wasObserved, wasChecking);
}

void GroupBase::RemoveObserver(IGroupObserver& observer) {
    const auto found = std::find_if(_observers.begin(), _observers.end(), [&observer](const Observer& entry) {
        return entry.observer == &observer;
    });
    if (found == _observers.end())
        return;
    const bool wasObserved = hasObservers();
    const bool wasChecking = checksEntries();
    _observers.erase(found);
    if (observer.checksEntries())
        --_checkingObservers;
    reportIfChanged(wasObserved, wasChecking);
}

void GroupBase::reportIfChanged(bool wasObserved, bool wasChecking) {
    if (_owner != nullptr && (wasObserved != hasObservers() || wasChecking != checksEntries()))
        _owner->OnObserversChanged(*this);
}

void GroupBase::HandleEntitySilently(Entity& entity) {
    if (_matcher.Matches(entity)) {
        if (_entities.insert(entity))
            _snapshot.Invalidate();
    } else if (_entities.erase(entity)) {
        _snapshot.Invalidate();
    }
}

void GroupBase::HandleEntity(Entity& entity, int index, IComponent* component) {
    if (_matcher.Matches(entity.componentMask())) {
        if (_entities.insert(entity)) {
            // Dropped before the observers run, so one that asks for a snapshot gets the new
            // membership.
            _snapshot.Invalidate();
            notifyAdded(entity, index, component);
        }
    } else if (_entities.erase(entity)) {
        _snapshot.Invalidate();
        notifyRemoved(entity, index, component);
    }
}

// A replaced component leaves membership and snapshot as they are; observers hear it as a leave
// with the old component, then an entry with the new one.
void GroupBase::UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement) {
    if (!_entities.contains(entity))
        return;
    notifyRemoved(entity, index, previous);
    notifyAdded(entity, index, replacement);
}

void GroupBase::CheckEntry(Entity& entity, int index, IComponent* component,
                           const ComponentMask& componentsAfter) {
    // Judged by the mask the entity would have afterwards, since its own mask does not show the
    // change yet.
    if (!_matcher.Matches(componentsAfter))
        return;
    for (const Observer& entry : _observers) {
        if (entry.observer->checksEntries())
            entry.observer->CheckEntry(*this, entity, index, component);
    }
}

Entity* GroupBase::singleEntity() const {
    const int members = _entities.count();
    if (members == 0)
        return nullptr;
    // The count leaves out holes, and members() closes them, so the front is a real entity.
    if (members == 1)
        return _entities.members().front();
    throw EcsError("Cannot get the single entity from " + ToString() + "!\nGroup contains " +
                       std::to_string(members) + " entities.",
                   "Make sure that at most one entity matches the group before reading its single entity.");
}

void GroupBase::notifyAdded(Entity& entity, int index, IComponent* component) {
    // The loop walks the live list, so a callback must not add or remove observers of this group.
    for (const Observer& entry : _observers) {
        if (entry.hearsAdded)
            entry.observer->OnEntityAdded(*this, entity, index, component);
    }
}

void GroupBase::notifyRemoved(Entity& entity, int index, IComponent* component) {
    for (const Observer& entry : _observers) {
        if (entry.hearsRemoved)
            entry.observer->OnEntityRemoved(*this, entity, index, component);
    }
}

}  // namespace ecs
