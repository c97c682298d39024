/*
 * Supplies the entity, the context and the matcher helper that the framework's tests share.
 * TestEntity fills a slot with a number in one call, TestContext registers the slots with their
 * names and types, and Of builds matchers that print those names. The slot numbers index both
 * tables, so the enum and the two arrays must keep the same order.
 */
#pragma once

#include <array>
#include <string_view>
#include <typeindex>

#include "platform/ecs/Context.h"

// A small context for exercising the framework: three data slots and one flag.
namespace ecs::test_support {

struct ValueComponent : IComponent {
    int value = 0;
};
struct OtherComponent : IComponent {
    int value = 0;
};
struct ThirdComponent : IComponent {
    int value = 0;
};
struct FlagComponent : IComponent {};

enum Slot { kValue = 0, kOther = 1, kThird = 2, kFlag = 3, kTotal = 4 };

inline constexpr std::array<std::string_view, kTotal> kNames = {"Value", "Other", "Third", "Flag"};
inline const std::array<std::type_index, kTotal> kTypes = {typeid(ValueComponent), typeid(OtherComponent),
                                                           typeid(ThirdComponent), typeid(FlagComponent)};

class TestEntity : public Entity {
public:
    using Entity::Entity;

    template <class TComponent>
    TComponent* Make(int slot, int value) {
        auto* component = CreateComponent<TComponent>(slot);
        component->value = value;
        return component;
    }
    // Stores a ValueComponent whichever slot is named. Replace does the same and Get casts back to
    // that type, so the three must change together.
    void Add(int slot, int value) { AddComponent(slot, Make<ValueComponent>(slot, value)); }
    void Replace(int slot, int value) { ReplaceComponent(slot, Make<ValueComponent>(slot, value)); }
    int Get(int slot) const { return static_cast<ValueComponent*>(GetComponent(slot))->value; }
};

class TestContext : public Context<TestEntity> {
public:
    TestContext() : Context<TestEntity>(kTotal, 0, ContextInfo{"Test", kNames, kTypes}) {}
};

inline Matcher Of(std::initializer_list<int> slots) {
    Matcher matcher = Matcher::AllOf(slots);
    matcher.componentNames(kNames);
    return matcher;
}

}  // namespace ecs::test_support
