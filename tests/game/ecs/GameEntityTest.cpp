/*
 * Pins down how an entity's components behave when they are added, replaced, removed or flagged,
 * and what groups and pools see of it. Components with values live in records that go back to a
 * pool of the context when they are swapped out, so a pointer to one is only good until the next
 * change. Flags share a single record and never enter the pool. The tests watch the effects
 * through collectors, which count only what happens after they are created, and by comparing
 * record addresses.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "game/ecs/Contexts.h"
#include "platform/ecs/EcsError.h"
#include "tests/game/ecs/EcsTestSupport.h"

namespace crowd {
namespace {

using test_support::Reports;

class GameEntityTest : public ::testing::Test {
protected:
    // The three members build on each other in this order: the context comes from contexts and the
    // entity from the context.
    Contexts contexts;
    GameContext& game = contexts.game();
    GameEntity* entity = game.CreateEntity();
};

TEST_F(GameEntityTest, ReadingAnAbsentComponentGivesNull) {
    EXPECT_EQ(entity->position(), nullptr);
    EXPECT_FALSE(entity->hasPosition());
    EXPECT_FALSE(entity->isBot());
}

TEST_F(GameEntityTest, AddingToATakenSlotFailsAndKeepsTheValues) {
    entity->AddPosition({1, 2, 3});
    // Add is strict where Replace is not: a taken slot throws, and the first values (1, 2, 3)
    // stay.
    EXPECT_THROW(entity->AddPosition({4, 5, 6}), ecs::EcsError);
    EXPECT_EQ(entity->position()->Value, engine::Vector3(1, 2, 3));
}

TEST_F(GameEntityTest, RemovingAnAbsentComponentFails) {
    EXPECT_THROW(entity->RemovePosition(), ecs::EcsError);
}

TEST_F(GameEntityTest, ReplacingAnAbsentComponentAddsIt) {
    // Created before the change, because a collector does not see earlier ones.
    Reports position(game, GameMatcher::Position());
    entity->ReplacePosition({1, 2, 3});
    EXPECT_EQ(entity->position()->Value, engine::Vector3(1, 2, 3));
    EXPECT_EQ(position.added(), 1);
    EXPECT_EQ(position.removed(), 0);
}

// A replacement always swaps the record, so it is reported as a removal followed by an addition even
// when the values do not change; the previous record goes back to the pool.
TEST_F(GameEntityTest, ReplacingWithTheSameValuesSwapsTheRecordAndReportsBothWays) {
    entity->AddPosition({1, 2, 3});
    const PositionComponent* previous = entity->position();
    // Created after the Add, so that only the replacement is counted.
    Reports position(game, GameMatcher::Position());

    entity->ReplacePosition({1, 2, 3});

    // The values are equal, so only the address can show the swap. The new record has to be
    // obtained before the old one is returned, otherwise the pool could hand the same one back.
    EXPECT_NE(entity->position(), previous);
    EXPECT_EQ(position.added(), 1);
    EXPECT_EQ(position.removed(), 1);
    ecs::ComponentPool& pool = game.GetComponentPool(GameComponentsLookup::Position);
    ASSERT_EQ(pool.size(), 1u);
    // Pop takes the record out of the pool; it is the only one there, so it must be the one just
    // replaced.
    EXPECT_EQ(pool.Pop(), previous);
}

// A record read before a Replace belongs to the pool afterwards, and the next Add anywhere reuses it.
TEST_F(GameEntityTest, ARecordKeptAcrossAReplaceIsReusedByTheNextAdd) {
    GameEntity* other = game.CreateEntity();
    entity->AddPosition({1, 1, 1});
    const PositionComponent* kept = entity->position();

    // Puts the record that held (1, 1, 1) into the pool, from where the Add on the other entity
    // takes it. The kept pointer then reads (3, 3, 3), the position of a different entity, which
    // is why record pointers must not be kept across a change.
    entity->ReplacePosition({2, 2, 2});
    other->AddPosition({3, 3, 3});

    EXPECT_EQ(other->position(), kept);
    EXPECT_EQ(kept->Value, engine::Vector3(3, 3, 3));
    EXPECT_EQ(entity->position()->Value, engine::Vector3(2, 2, 2));
}

TEST_F(GameEntityTest, ParametersFillTheFieldsInDeclarationOrder) {
    entity->AddCameraOffset(4, 7);
    EXPECT_EQ(entity->cameraOffset()->Distance, 4);
    EXPECT_EQ(entity->cameraOffset()->Height, 7);

    // The arguments are all different, so two swapped parameters cannot go unnoticed.
    entity->AddAnimalSettings(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13);
    // Pointers to members, listed in the order of the parameters; the array's type is deduced,
    // which works because the fields all share one type.
    const std::array fields = {
        &AnimalSettingsComponent::WalkSpeed,
        &AnimalSettingsComponent::RunSpeed,
        &AnimalSettingsComponent::MinWalkDistance,
        &AnimalSettingsComponent::MaxWalkDistance,
        &AnimalSettingsComponent::MinIdleTime,
        &AnimalSettingsComponent::MaxIdleTime,
        &AnimalSettingsComponent::RotationSpeed,
        &AnimalSettingsComponent::FleePathReccalculationInterval,
        &AnimalSettingsComponent::FleeLerpLookAtSpeed,
        &AnimalSettingsComponent::ChasePathRecalculationInterval,
        &AnimalSettingsComponent::ChaseLerpLookAtSpeed,
        &AnimalSettingsComponent::AttackDistance,
        &AnimalSettingsComponent::Attack,
    };
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Field i must hold i + 1: MaxIdleTime is entry 5 and receives the sixth argument, 6.
        EXPECT_EQ(entity->animalSettings()->*fields[i], static_cast<float>(i + 1)) << "field " << i;
    }
}

TEST_F(GameEntityTest, SettingAFlagToItsValueDoesNothing) {
    Reports bot(game, GameMatcher::Bot());
    entity->isBot(false);
    // Counts are never negative, so a sum of 0 means that neither an addition nor a removal was
    // reported.
    EXPECT_EQ(bot.added() + bot.removed(), 0);

    entity->isBot(true);
    // Drops the addition just reported, so that the repeated call is judged on its own.
    bot.Clear();
    entity->isBot(true);
    EXPECT_TRUE(entity->isBot());
    EXPECT_EQ(bot.added() + bot.removed(), 0);

    entity->isBot(false);
    EXPECT_FALSE(entity->isBot());
    EXPECT_EQ(bot.removed(), 1);
}

// Flags carry nothing, so one record serves every entity and the pool keeps no copies of it.
TEST_F(GameEntityTest, FlaggedEntitiesShareOneRecord) {
    GameEntity* other = game.CreateEntity();
    // The flag's record is a static member, so its address is the same for every entity.
    ecs::IComponent* shared = &GameEntity::botComponent;
    ecs::ComponentPool& pool = game.GetComponentPool(GameComponentsLookup::Bot);

    entity->isBot(true);
    other->isBot(true);
    EXPECT_EQ(entity->GetComponent(GameComponentsLookup::Bot), shared);
    EXPECT_EQ(other->GetComponent(GameComponentsLookup::Bot), shared);

    // Clearing the flags must not return the shared record: if it were pooled twice, the pool
    // would hold the same object two times.
    entity->isBot(false);
    other->isBot(false);
    EXPECT_TRUE(pool.empty());

    // A second round on new entities shows that setting a flag after others were cleared still
    // uses the shared record.
    GameEntity* third = game.CreateEntity();
    GameEntity* fourth = game.CreateEntity();
    third->isBot(true);
    fourth->isBot(true);
    EXPECT_EQ(third->GetComponent(GameComponentsLookup::Bot), shared);
    EXPECT_EQ(fourth->GetComponent(GameComponentsLookup::Bot), shared);
    EXPECT_TRUE(pool.empty());
}

TEST_F(GameEntityTest, ADestroyedEntityRefusesEveryChangeButClearingAFlag) {
    entity->Destroy();
    // Each entry pairs a label for the failure message with the call to try, so that a failure
    // names the operation.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"AddPosition",
         [&] {
             entity->AddPosition({1, 1, 1});
         }},
        {"ReplacePosition",
         [&] {
             entity->ReplacePosition({1, 1, 1});
         }},
        {"RemovePosition", [&] { entity->RemovePosition(); }},
        {"isBot(true)", [&] { entity->isBot(true); }},
    };
    for (const auto& [name, change] : changes) {
        EXPECT_THROW(change(), ecs::EcsError) << name;
    }
    // The flag is already clear, so there is nothing to change and nothing to refuse.
    EXPECT_NO_THROW(entity->isBot(false));
    EXPECT_FALSE(entity->hasPosition());
    EXPECT_FALSE(entity->isBot());
}

TEST_F(GameEntityTest, AnEntityLeavesAndReentersANoneOfGroup) {
    // Matches entities that have a position and are not bots. The group is fetched while the
    // entity has neither, so the checks below depend on it being updated with each change.
    auto& walkers = game.GetGroup(GameMatcher::AllOf({GameMatcher::Position()}).NoneOf({GameMatcher::Bot()}));
    entity->AddPosition({0, 0, 0});
    EXPECT_TRUE(walkers.ContainsEntity(*entity));

    entity->isBot(true);
    EXPECT_FALSE(walkers.ContainsEntity(*entity));

    entity->isBot(false);
    EXPECT_TRUE(walkers.ContainsEntity(*entity));
}

}  // namespace
}  // namespace crowd
