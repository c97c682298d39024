/*
 * Checks the tables that tie a component's slot number to its name and its C++ type, and the
 * matchers and contexts built on them. The number of a slot is the shared key: names, types and
 * matcher indices have to agree on it, so a record added or moved in one table alone makes these
 * tests fail.
 */
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "game/ecs/GameComponentsLookup.h"
#include "game/ecs/GameContext.h"
#include "game/ecs/GameMatcher.h"
#include "game/ecs/InputComponentsLookup.h"
#include "game/ecs/InputMatcher.h"

namespace crowd {
namespace {

// Turns a type's mangled name into readable C++ so that it can be compared with text from the name
// table.
std::string Demangled(const std::type_index& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it; on failure it
    // returns null, which unique_ptr leaves alone.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    // On failure the mangled name is returned, so the comparison fails with something to read.
    return status == 0 ? name.get() : type.name();
}

TEST(GameComponentsLookupTest, EveryNameIsItsRecordTypeWithoutComponent) {
    const auto names = GameComponentsLookup::componentNames();
    const auto types = GameComponentsLookup::componentTypes();
    // Both sizes are asserted because the loop takes its limit from names and also indexes types.
    ASSERT_EQ(names.size(), 96u);
    ASSERT_EQ(types.size(), 96u);
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // For instance, the name "Position" in slot 53 requires the type crowd::PositionComponent.
        EXPECT_EQ(Demangled(types[slot]), "crowd::" + std::string(names[slot]) + "Component")
            << "slot " << slot;
    }
}

TEST(InputComponentsLookupTest, HoldsTheTwoAxes) {
    const auto names = InputComponentsLookup::componentNames();
    const auto types = InputComponentsLookup::componentTypes();
    ASSERT_EQ(InputComponentsLookup::TotalComponents, 2);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[InputComponentsLookup::HorizontalAxis], "HorizontalAxis");
    EXPECT_EQ(names[InputComponentsLookup::VerticalAxis], "VerticalAxis");
    EXPECT_EQ(types[0], std::type_index(typeid(HorizontalAxisComponent)));
    EXPECT_EQ(types[1], std::type_index(typeid(VerticalAxisComponent)));
}

TEST(GameMatcherTest, IsOneCachedMatcherPerSlotThatPrintsItsComponent) {
    const ecs::Matcher& first = GameMatcher::Position();
    // Addresses are compared, not contents: repeated calls must give the same object, and another
    // component a different one.
    EXPECT_EQ(&first, &GameMatcher::Position());
    EXPECT_NE(&first, &GameMatcher::Rotation());
    ASSERT_EQ(first.indices().size(), 1u);
    EXPECT_EQ(first.indices()[0], 53);
    // Equal data pointers show that the matcher refers to the lookup's table instead of holding a
    // copy.
    EXPECT_EQ(first.componentNames().data(), GameComponentsLookup::componentNames().data());
    EXPECT_EQ(first.componentNames().size(), 96u);
    EXPECT_EQ(first.ToString(), "AllOf(Position)");
    EXPECT_EQ(InputMatcher::VerticalAxis().ToString(), "AllOf(VerticalAxis)");
}

TEST(GameContextTest, IsNamedGameAndNumbersEntitiesFromZero) {
    GameContext game;
    EXPECT_EQ(game.ToString(), "Game");
    EXPECT_EQ(game.totalComponents(), 96);
    EXPECT_EQ(game.CreateEntity()->creationIndex(), 0);
    EXPECT_EQ(game.CreateEntity()->creationIndex(), 1);
}

}  // namespace
}  // namespace crowd
