#pragma once

#include <functional>
#include <initializer_list>
#include <span>

#include "platform/ecs/Matcher.h"

namespace crowd {

// The matcher builders every context offers. They hand their argument to the framework's builders
// and add nothing of their own.
struct MatcherCombinators {
    static ecs::Matcher AllOf(std::initializer_list<int> indices) { return ecs::Matcher::AllOf(indices); }
    static ecs::Matcher AllOf(std::span<const int> indices) { return ecs::Matcher::AllOf(indices); }
    static ecs::Matcher AllOf(std::initializer_list<std::reference_wrapper<const ecs::Matcher>> matchers) {
        return ecs::Matcher::AllOf(matchers);
    }
    static ecs::Matcher AnyOf(std::initializer_list<int> indices) { return ecs::Matcher::AnyOf(indices); }
    static ecs::Matcher AnyOf(std::span<const int> indices) { return ecs::Matcher::AnyOf(indices); }
    static ecs::Matcher AnyOf(std::initializer_list<std::reference_wrapper<const ecs::Matcher>> matchers) {
        return ecs::Matcher::AnyOf(matchers);
    }
};

// One cached matcher per slot of a context, built on its first read and shared ever after, so that
// every system reaches the context's group for it without building matchers. It prints with the
// context's component names.
template <class TLookup>
struct CachedMatchers : MatcherCombinators {
    template <int Slot>
    static const ecs::Matcher& Single() {
        static_assert(Slot >= 0 && Slot < TLookup::TotalComponents);
        static const ecs::Matcher matcher = Build(Slot);
        return matcher;
    }

private:
    static ecs::Matcher Build(int slot) {
        ecs::Matcher matcher = ecs::Matcher::AllOf({slot});
        matcher.componentNames(TLookup::componentNames());
        return matcher;
    }
};

}  // namespace crowd

// Inside a CachedMatchers struct, a table row gives the named matcher of its slot.
#define CROWD_NAMED_MATCHER(slot, Name, ...) \
    static const ecs::Matcher& Name() {      \
        return Single<slot>();               \
    }
