#pragma once

#include <array>
#include <string_view>

#include "game/ecs/ActionsContext.h"
#include "game/ecs/CommandsContext.h"
#include "game/ecs/GameContext.h"
#include "game/ecs/InputContext.h"

namespace crowd {

// The root of the entity state: the four contexts and the Game context's one entity index, "LeaderId"
// (at most one leader per `LeaderId.Id`).
class Contexts {
public:
    static constexpr std::string_view LeaderId = "LeaderId";

    // The process-wide root, built on first read and kept until the process ends.
    static Contexts& sharedInstance();

    Contexts();
    Contexts(const Contexts&) = delete;
    Contexts& operator=(const Contexts&) = delete;

    ActionsContext& actions() { return _actions; }
    CommandsContext& commands() { return _commands; }
    GameContext& game() { return _game; }
    InputContext& input() { return _input; }
    // The four contexts in the order actions, commands, game, input.
    std::array<ecs::ContextBase*, 4> allContexts() { return {&_actions, &_commands, &_game, &_input}; }

    // Resets every context in the order of allContexts(): all entities destroyed, numbering restarted;
    // groups, indices and pools stay. When a context reports an entity still held by an owner, the
    // others are reset all the same and the first such error is raised afterwards.
    void Reset();

    // Registers the "LeaderId" index on the Game context; the constructor calls it once.
    void InitializeEntityIndices();

private:
    ActionsContext _actions;
    CommandsContext _commands;
    GameContext _game;
    InputContext _input;
};

// The Game entity whose `LeaderId.Id` is `Id`, or nullptr.
GameEntity* GetEntityWithLeaderId(GameContext& context, int Id);

}  // namespace crowd
