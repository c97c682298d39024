#pragma once

#include <cstddef>
#include <vector>

#include "platform/ecs/EntitySet.h"
#include "platform/ecs/Matcher.h"

namespace ecs {

class Entity;
class GroupBase;
class IComponent;

// Hears a group's membership changes: collectors and entity indices.
class IGroupObserver {
public:
    virtual ~IGroupObserver() = default;
    virtual void OnEntityAdded(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    virtual void OnEntityRemoved(GroupBase& group, Entity& entity, int index, IComponent* component) = 0;
    // Asked before a change that would put `entity` into the group, or replace the slot `index` of a
    // member with `component`; may refuse the change by raising EcsError, before anything changed.
    virtual void CheckEntry(GroupBase& group, Entity& entity, int index, IComponent* component) {
        (void)group, (void)entity, (void)index, (void)component;
    }
    // Whether CheckEntry does anything; groups ask only observers that do.
    virtual bool checksEntries() const { return false; }
    // Told when the observer joins the group and whenever the group makes room for the members of
    // up to `storageSlots` storage slots: an observer that keeps the group's entities makes the
    // same room, so that keeping them allocates nothing in play.
    virtual void Reserve(std::size_t storageSlots) { (void)storageSlots; }
};

// Told when a group gains its first observer or loses its last one, or the same for observers that
// check entries: the context then knows which groups of a slot need telling of a replacement.
class IGroupOwner {
public:
    virtual void OnObserversChanged(GroupBase& group) = 0;

protected:
    ~IGroupOwner() = default;
};

// All entities of a context that satisfy a matcher, kept current through every change. A group is
// made by its context on the first request for its matcher and lives as long as the context.
class GroupBase {
public:
    explicit GroupBase(Matcher matcher) : _matcher(std::move(matcher)) {}
    GroupBase(const GroupBase&) = delete;
    GroupBase& operator=(const GroupBase&) = delete;
    virtual ~GroupBase() = default;

    const Matcher& matcher() const { return _matcher; }
    int count() const { return _entities.count(); }
    bool ContainsEntity(const Entity& entity) const { return _entities.contains(entity); }
    // Makes room for members up to storage slot `storageSlots` (the context's storage), and tells
    // the observers.
    void Reserve(std::size_t storageSlots);

    // Observers are told of changes in the order they were added; they must outlive the group's use.
    // An observer hears of the entities that enter the group, those that leave it, or both.
    void AddObserver(IGroupObserver& observer, GroupEvent events = GroupEvent::AddedOrRemoved);
    void RemoveObserver(IGroupObserver& observer);
    bool hasObservers() const { return !_observers.empty(); }
    bool checksEntries() const { return _checkingObservers > 0; }
    // Who hears when the group starts or stops having observers (its context).
    void ReportObserversTo(IGroupOwner& owner) { _owner = &owner; }

    // Called by the context when a slot of the matcher changes.
    void HandleEntitySilently(Entity& entity);
    void HandleEntity(Entity& entity, int index, IComponent* component);
    void UpdateEntity(Entity& entity, int index, IComponent* previous, IComponent* replacement);
    void CheckEntry(Entity& entity, int index, IComponent* component, const ComponentMask& componentsAfter);

    std::string ToString() const { return "Group(" + _matcher.ToString() + ")"; }

protected:
    std::span<Entity* const> members() const { return _entities.members(); }
    MembershipStamp membershipStamp() const { return _entities.stamp(); }
    Entity* singleEntity() const;
    std::shared_ptr<const std::vector<Entity*>> snapshot() { return _snapshot.Get(_entities); }

private:
    void notifyAdded(Entity& entity, int index, IComponent* component);
    void notifyRemoved(Entity& entity, int index, IComponent* component);
    void reportIfChanged(bool wasObserved, bool wasChecking);

    struct Observer {
        IGroupObserver* observer;
        bool hearsAdded;
        bool hearsRemoved;
    };

    Matcher _matcher;
    EntitySet _entities;
    std::size_t _reservedSlots = 0;
    SnapshotCache _snapshot;
    std::vector<Observer> _observers;
    int _checkingObservers = 0;
    IGroupOwner* _owner = nullptr;
};

// A group of a typed context.
template <class TEntity>
class Group final : public GroupBase {
public:
    using GroupBase::GroupBase;

    // The one member; nullptr when the group is empty, EcsError when it holds more than one.
    TEntity* GetSingleEntity() const { return static_cast<TEntity*>(singleEntity()); }

    // A copy of the members that stays valid while the caller changes or destroys entities.
    EntitySnapshot<TEntity> GetEntities() { return EntitySnapshot<TEntity>(snapshot()); }

    // The members copied into `buffer`, which is emptied first and returned.
    std::vector<TEntity*>& GetEntities(std::vector<TEntity*>& buffer) const {
        buffer.clear();
        for (Entity* entity : members())
            buffer.push_back(static_cast<TEntity*>(entity));
        return buffer;
    }

    // The live members, for loops that change no membership while they run.
    EntityIterator<TEntity> begin() const {
        return EntityIterator<TEntity>(members().data(), membershipStamp());
    }
    EntityIterator<TEntity> end() const {
        const auto live = members();
        return EntityIterator<TEntity>(live.data() + live.size());
    }
};

}  // namespace ecs
