#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ecs/ComponentMask.h"

namespace ecs {

class Entity;
struct TriggerOnEvent;

// Which entities a group holds: all of some slots, any of others, none of a third set. A matcher is
// a value; two matchers with the same slot sets are equal and reach the same group of a context.
class Matcher {
public:
    static Matcher AllOf(std::initializer_list<int> indices);
    static Matcher AllOf(std::span<const int> indices);
    // Combines matchers of one slot each (the form the typed matchers are used in).
    static Matcher AllOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers);
    static Matcher AnyOf(std::initializer_list<int> indices);
    static Matcher AnyOf(std::span<const int> indices);
    static Matcher AnyOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers);

    // Refinement: a copy of this matcher that also excludes entities holding any of the given slots.
    Matcher NoneOf(std::initializer_list<int> indices) const;
    Matcher NoneOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const;

    bool Matches(const Entity& entity) const;
    bool Matches(const ComponentMask& components) const {
        return components.containsAll(_allOfMask) &&
               (_anyOfMask.none() || components.intersects(_anyOfMask)) &&
               !components.intersects(_noneOfMask);
    }

    std::span<const int> allOfIndices() const { return _allOf; }
    std::span<const int> anyOfIndices() const { return _anyOf; }
    std::span<const int> noneOfIndices() const { return _noneOf; }
    // Every slot the matcher mentions, sorted: the slots whose changes can move an entity in or out.
    std::span<const int> indices() const { return _indices; }

    // Names used when the matcher is printed; the names must outlive the matcher.
    void componentNames(std::span<const std::string_view> names) { _componentNames = names; }
    std::span<const std::string_view> componentNames() const { return _componentNames; }
    std::string ToString() const;

    TriggerOnEvent Added() const;
    TriggerOnEvent Removed() const;
    TriggerOnEvent AddedOrRemoved() const;

    friend bool operator==(const Matcher& a, const Matcher& b) {
        return a._allOf == b._allOf && a._anyOf == b._anyOf && a._noneOf == b._noneOf;
    }
    std::size_t Hash() const;

private:
    Matcher() = default;
    void Update();

    std::vector<int> _allOf;
    std::vector<int> _anyOf;
    std::vector<int> _noneOf;
    std::vector<int> _indices;
    ComponentMask _allOfMask;
    ComponentMask _anyOfMask;
    ComponentMask _noneOfMask;
    std::span<const std::string_view> _componentNames;
};

enum class GroupEvent { Added, Removed, AddedOrRemoved };

// What a collector listens for: entities entering (added) or leaving (removed) a matcher's group.
struct TriggerOnEvent {
    Matcher matcher;
    GroupEvent groupEvent;
};

struct MatcherHash {
    std::size_t operator()(const Matcher& matcher) const { return matcher.Hash(); }
};

}  // namespace ecs
