/*
 * Builds matchers from component indices or from other matchers, and prints and hashes them. The
 * factories and NoneOf fill the sorted index lists and then call Update, which derives the merged
 * list and the masks. Matching reads the masks alone, while equality, hashing and printing use the
 * lists, so the two must never drift apart. NoneOf works on a copy and leaves its source
 * unchanged.
 */
#include "platform/ecs/Matcher.h"

#include <algorithm>

#include "platform/ecs/EcsError.h"
#include "platform/ecs/Entity.h"

namespace ecs {
namespace {

// Merges the indices into the target and keeps it sorted without duplicates: {5, 2} added to {2,
// 3} gives {2, 3, 5}. That form lets equality and Hash ignore the order in which a caller listed
// the slots.
void appendSorted(std::vector<int>& target, std::span<const int> indices) {
    for (int index : indices) {
        if (index < 0 || index >= ComponentMask::kCapacity) {
            throw EcsError(
                "Invalid component index " + std::to_string(index) + " in a matcher!",
                "Component indices run from 0 to " + std::to_string(ComponentMask::kCapacity - 1) + ".");
        }
        target.push_back(index);
    }
    std::sort(target.begin(), target.end());
    target.erase(std::unique(target.begin(), target.end()), target.end());
}

// The slots of matchers that each stand for one component.
std::vector<int> singleIndices(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) {
    std::vector<int> indices;
    for (const Matcher& matcher : matchers) {
        // Counts the slots of all three sets together, so a matcher refined with NoneOf on a
        // second slot is refused.
        if (matcher.indices().size() != 1) {
            throw EcsError("Cannot combine the matcher " + matcher.ToString() + "!",
                           "Only matchers of exactly one component can be combined.");
        }
        indices.push_back(matcher.indices().front());
    }
    return indices;
}

// The names come from the first matcher alone, as a view that is not copied; an empty list yields
// no names.
std::span<const std::string_view> namesOf(
    std::initializer_list<std::reference_wrapper<const Matcher>> matchers) {
    return matchers.size() == 0 ? std::span<const std::string_view>{}
                                : matchers.begin()->get().componentNames();
}

ComponentMask maskOf(std::span<const int> indices) {
    ComponentMask mask;
    for (int index : indices)
        mask.set(index);
    return mask;
}

void printPart(std::string& out, std::string_view label, std::span<const int> indices,
               std::span<const std::string_view> names) {
    if (indices.empty())
        return;
    // Text already present means an earlier part was printed, so the parts join as in "AllOf(1,
    // 2).NoneOf(3)".
    if (!out.empty())
        out += '.';
    out += label;
    out += '(';
    for (std::size_t i = 0; i < indices.size(); ++i) {
        if (i != 0)
            out += ", ";
        const auto index = static_cast<std::size_t>(indices[i]);
        // A slot beyond the names prints as its number: with names A and B, slots 0 and 2 give "A,
        // 2".
        out += index < names.size() ? std::string(names[index]) : std::to_string(index);
    }
    out += ')';
}

}  // namespace

Matcher Matcher::AllOf(std::initializer_list<int> indices) {
    return AllOf(std::span<const int>(indices));
}

Matcher Matcher::AllOf(std::span<const int> indices) {
    Matcher matcher;
    appendSorted(matcher._allOf, indices);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AllOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) {
    // The temporary index vector lives until the end of this statement, and AllOf copies from it,
    // so the span does not dangle.
    Matcher matcher = AllOf(std::span<const int>(singleIndices(matchers)));
    matcher._componentNames = namesOf(matchers);
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<int> indices) {
    return AnyOf(std::span<const int>(indices));
}

Matcher Matcher::AnyOf(std::span<const int> indices) {
    Matcher matcher;
    appendSorted(matcher._anyOf, indices);
    matcher.Update();
    return matcher;
}

Matcher Matcher::AnyOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) {
    Matcher matcher = AnyOf(std::span<const int>(singleIndices(matchers)));
    matcher._componentNames = namesOf(matchers);
    return matcher;
}

Matcher Matcher::NoneOf(std::initializer_list<int> indices) const {
    Matcher refined = *this;
    // Adds to the exclusions already there, so chained NoneOf calls accumulate.
    appendSorted(refined._noneOf, indices);
    refined.Update();
    return refined;
}

Matcher Matcher::NoneOf(std::initializer_list<std::reference_wrapper<const Matcher>> matchers) const {
    Matcher refined = *this;
    appendSorted(refined._noneOf, singleIndices(matchers));
    refined.Update();
    return refined;
}

// Must run after each change to the three lists, or Matches would test stale masks. A slot named
// in two lists appears once in _indices.
void Matcher::Update() {
    _indices.clear();
    appendSorted(_indices, _allOf);
    appendSorted(_indices, _anyOf);
    appendSorted(_indices, _noneOf);
    _allOfMask = maskOf(_allOf);
    _anyOfMask = maskOf(_anyOf);
    _noneOfMask = maskOf(_noneOf);
}

bool Matcher::Matches(const Entity& entity) const {
    return Matches(entity.componentMask());
}

std::string Matcher::ToString() const {
    std::string out;
    printPart(out, "AllOf", _allOf, _componentNames);
    printPart(out, "AnyOf", _anyOf, _componentNames);
    printPart(out, "NoneOf", _noneOf, _componentNames);
    return out;
}

TriggerOnEvent Matcher::Added() const {
    return {*this, GroupEvent::Added};
}
TriggerOnEvent Matcher::Removed() const {
    return {*this, GroupEvent::Removed};
}
TriggerOnEvent Matcher::AddedOrRemoved() const {
    return {*this, GroupEvent::AddedOrRemoved};
}

std::size_t Matcher::Hash() const {
    std::size_t hash = 0;
    // The multiplication makes the position of a value count, not just its presence.
    auto mix = [&hash](int value) { hash = hash * 1000003u ^ static_cast<std::size_t>(value); };
    for (int index : _allOf)
        mix(index);
    // Negative values cannot be component indices, so they mark where a list ends: AllOf({1})
    // mixes 1, -1, -2, but AnyOf({1}) mixes -1, 1, -2. Names stay out, as they do in equality.
    mix(-1);
    for (int index : _anyOf)
        mix(index);
    mix(-2);
    for (int index : _noneOf)
        mix(index);
    return hash;
}

}  // namespace ecs
