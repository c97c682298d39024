#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/ecs/Context.h"
#include "platform/ecs/EcsError.h"

namespace ecs {

// One entity per key among the members of a group. A change that would give a second entity a key
// that is taken is refused before anything changes.
template <class TEntity, class TKey>
class PrimaryEntityIndex final : public IEntityIndex, private IGroupObserver {
public:
    // `getKey` receives the entity and the component of the change (nullptr when the entity is
    // indexed as it stands), and reads the key from the component when it has one.
    using KeyFunction = std::function<TKey(TEntity& entity, IComponent* component)>;

    PrimaryEntityIndex(std::string name, Group<TEntity>& group, KeyFunction getKey)
        : _name(std::move(name)), _group(group), _getKey(std::move(getKey)) {
        for (TEntity* entity : _group)
            Index(*entity, nullptr);
        _group.AddObserver(*this);
    }

    ~PrimaryEntityIndex() override {
        _group.RemoveObserver(*this);
        for (auto& [key, entity] : _entities)
            entity->Release(this);
    }

    const std::string& name() const override { return _name; }

    // The entity with `key`, or nullptr.
    TEntity* GetEntity(const TKey& key) const {
        const auto found = _entities.find(key);
        return found == _entities.end() ? nullptr : found->second;
    }

private:
    bool checksEntries() const override { return true; }

    void CheckEntry(GroupBase&, Entity& entity, int, IComponent* component) override {
        const TKey key = _getKey(static_cast<TEntity&>(entity), component);
        const auto found = _entities.find(key);
        if (found != _entities.end() && found->second != &entity) {
            throw EcsError("Entity for key '" + Describe(key) + "' already exists in index '" + _name + "'!",
                           "Only one entity for a primary key is allowed.");
        }
    }

    void OnEntityAdded(GroupBase&, Entity& entity, int, IComponent* component) override {
        Index(static_cast<TEntity&>(entity), component);
    }

    void OnEntityRemoved(GroupBase&, Entity& entity, int, IComponent* component) override {
        const auto found = _entities.find(_getKey(static_cast<TEntity&>(entity), component));
        if (found == _entities.end() || found->second != &entity)
            return;
        _entities.erase(found);
        entity.Release(this);
    }

    void Index(TEntity& entity, IComponent* component) {
        CheckEntry(_group, entity, -1, component);
        if (_entities.emplace(_getKey(entity, component), &entity).second)
            entity.Retain(this);
    }

    static std::string Describe(const TKey& key) {
        std::ostringstream text;
        text << key;
        return text.str();
    }

    std::string _name;
    Group<TEntity>& _group;
    KeyFunction _getKey;
    std::unordered_map<TKey, TEntity*> _entities;
};

}  // namespace ecs
