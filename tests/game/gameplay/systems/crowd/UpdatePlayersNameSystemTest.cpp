/*
 * Checks that a new name in the player's profile reaches the leader entity flagged as the player.
 * No Execute() is involved: the system listens to the profile's OnNameChanged for as long as it
 * lives, and OnPlayerCreated() sets off the change.
 */
#include "game/gameplay/systems/crowd/UpdatePlayersNameSystem.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/game/gameplay/MatchTestSupport.h"

namespace crowd {
namespace {

class UpdatePlayersNameSystemTest : public ::testing::Test {
protected:
    ReadonlyPlayerData& profile() { return *testProfile.controller->PlayerState(); }

    test_support::ConsoleCapture console;
    test_support::TestProfile testProfile;  // named "Hero"
    Contexts contexts;
    GameContext& game = contexts.game();
    // Held by pointer so that a test can destroy the system while the profile lives on.
    std::unique_ptr<UpdatePlayersNameSystem> system =
        std::make_unique<UpdatePlayersNameSystem>(contexts, *testProfile.controller);
};

TEST_F(UpdatePlayersNameSystemTest, ANameEnteredDuringTheMatchRenamesThePlayersLeaderAtOnce) {
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    player.AddName("Hero");
    GameEntity& bot = *game.CreateEntity();
    // This entity has a name but no player flag, so the change must pass it by.
    bot.AddName("Bot");

    testProfile.controller->OnPlayerCreated({"Zed"});

    EXPECT_EQ(player.name()->Name, "Zed");
    EXPECT_EQ(bot.name()->Name, "Bot");
}

TEST_F(UpdatePlayersNameSystemTest, WithoutAPlayersLeaderANameChangeRenamesNothing) {
    EXPECT_NO_THROW(testProfile.controller->OnPlayerCreated({"Zed"}));
    // No entity may be created just to carry the new name.
    EXPECT_EQ(game.count(), 0);
}

TEST_F(UpdatePlayersNameSystemTest, ItStopsListeningToTheProfileWhenItGoes) {
    const std::size_t listening = profile().OnNameChanged.HandlerCount();
    system.reset();

    // Compared with the count taken before, so that other listeners of the same event do not
    // matter.
    EXPECT_EQ(profile().OnNameChanged.HandlerCount(), listening - 1);
    testProfile.controller->OnPlayerCreated({"Zed"});  // reaches no destroyed object
}

}  // namespace
}  // namespace crowd
