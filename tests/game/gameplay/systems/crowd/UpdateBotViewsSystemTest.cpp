/*
 * Checks which skins the bots wear after an update request. A test makes a player, some bots and a
 * request, scripts the random number and runs the system once. The recorded random range tells how
 * many skins were on offer, and the bots' view types show the walk through them from the scripted
 * start.
 */
#include "game/gameplay/systems/crowd/UpdateBotViewsSystem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "tests/game/shell/services/ServiceFakes.h"

namespace crowd {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class UpdateBotViewsSystemTest : public ::testing::Test {
protected:
    std::vector<GameEntity*> Bots(int count) {
        std::vector<GameEntity*> bots;
        for (int i = 0; i < count; ++i) {
            GameEntity* bot = game.CreateEntity();
            bot->isBot(true);
            bot->AddViewType(CharViewType::Regular1);  // the template's look until the match starts
            bots.push_back(bot);
        }
        return bots;
    }
    GameEntity& Player() {
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        return player;
    }
    GameEntity& Request() {
        GameEntity& request = *game.CreateEntity();
        request.isUpdateBotViews(true);
        return request;
    }
    void Run() { static_cast<ecs::IExecuteSystem&>(system).Execute(); }
    static std::vector<CharViewType> Skins(const std::vector<GameEntity*>& bots) {
        // Keeps the order in which the bots were made, so the expectations also depend on the
        // system dressing them in that order.
        std::vector<CharViewType> skins;
        for (const GameEntity* bot : bots)
            skins.push_back(bot->viewType()->Value);
        return skins;
    }

    Contexts contexts;
    GameContext& game = contexts.game();
    test_support::ScriptedRandomService random;
    UpdateBotViewsSystem system{contexts, random};
};

TEST_F(UpdateBotViewsSystemTest, BotsWearConsecutiveSkinsFromARandomStartWithoutThePlayersSkin) {
    Player().AddViewType(CharViewType::Flash);
    const std::vector<GameEntity*> bots = Bots(3);
    GameEntity& request = Request();
    GameEntity& secondRequest = Request();
    random.ints = {10};  // of the twelve skins left, the eleventh: Regular3

    Run();

    // Of thirteen skins the player's is left out, which leaves a range of 12. Starting at 10, the
    // three bots take indexes 10, 11 and, after the wrap, 0. The single recorded range also shows
    // that two requests lead to one draw.
    EXPECT_THAT(random.intRanges, ElementsAre(Pair(0, 12)));
    EXPECT_THAT(Skins(bots),
                ElementsAre(CharViewType::Regular3, CharViewType::Regular4, CharViewType::Default));
    // One run uses up both requests, so neither can change the skins again later.
    EXPECT_FALSE(request.isEnabled());
    EXPECT_FALSE(secondRequest.isEnabled());
}

TEST_F(UpdateBotViewsSystemTest, TwelveBotsWearTwelveDifferentSkinsNoneOfThemThePlayers) {
    Player().AddViewType(CharViewType::Default);
    const std::vector<GameEntity*> bots = Bots(12);
    Request();
    // From index 4 twelve bots run through 4 to 11 and then 0 to 3, so the wrap is crossed and
    // each remaining skin is used exactly once.
    random.ints = {4};

    Run();

    const std::vector<CharViewType> skins = Skins(bots);
    const std::set<CharViewType> different(skins.begin(), skins.end());
    EXPECT_EQ(different.size(), 12u);
    EXPECT_EQ(different.count(CharViewType::Default), 0u);
    EXPECT_EQ(skins.front(), CharViewType::Ninja1);
}

TEST_F(UpdateBotViewsSystemTest, APlayerWhoseSkinIsNotKnownLeavesEverySkinToTheBots) {
    // This player has no view type, so there is no skin to leave out and the range grows to 13.
    Player();
    const std::vector<GameEntity*> bots = Bots(2);
    Request();
    // The last index of thirteen: the first bot gets the final skin and the second wraps round to
    // the first one.
    random.ints = {12};

    Run();

    EXPECT_THAT(random.intRanges, ElementsAre(Pair(0, 13)));
    EXPECT_THAT(Skins(bots), ElementsAre(CharViewType::Regular4, CharViewType::Default));
}

}  // namespace
}  // namespace crowd
