#include "game/ecs/Contexts.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/ecs/EcsError.h"
#include "platform/ecs/PrimaryEntityIndex.h"

namespace crowd {
namespace {

using LeaderIdIndex = ecs::PrimaryEntityIndex<GameEntity, int>;

// The key of a change is read from the component that the change brings or takes away.
int LeaderIdKey(GameEntity& entity, ecs::IComponent* component) {
    const auto* leaderId =
        component != nullptr ? static_cast<LeaderIdComponent*>(component) : entity.leaderId();
    return leaderId->Id;
}

}  // namespace

// The contexts are made here, out of line, so that a file that only reads a context does not make
// the code of its entity storage again.
ActionsContext::ActionsContext()
    : Context(ActionsComponentsLookup::TotalComponents, 0, ecs::ContextInfo{"Actions", {}, {}}) {}

CommandsContext::CommandsContext()
    : Context(CommandsComponentsLookup::TotalComponents, 0, ecs::ContextInfo{"Commands", {}, {}}) {}

GameContext::GameContext()
    : Context(GameComponentsLookup::TotalComponents, 0,
              ecs::ContextInfo{"Game", GameComponentsLookup::componentNames(),
                               GameComponentsLookup::componentTypes()}) {}

InputContext::InputContext()
    : Context(InputComponentsLookup::TotalComponents, 0,
              ecs::ContextInfo{"Input", InputComponentsLookup::componentNames(),
                               InputComponentsLookup::componentTypes()}) {}

// Never destroyed: objects torn down at exit may still release the entities they hold.
Contexts& Contexts::sharedInstance() {
    static auto* const instance = new Contexts();
    return *instance;
}

Contexts::Contexts() {
    InitializeEntityIndices();
}

void Contexts::InitializeEntityIndices() {
    _game.AddEntityIndex(std::make_unique<LeaderIdIndex>(
        std::string(LeaderId), _game.GetGroup(GameMatcher::LeaderId()), LeaderIdKey));
}

void Contexts::Reset() {
    std::exception_ptr firstError;
    for (ecs::ContextBase* context : allContexts()) {
        try {
            context->Reset();
        } catch (const ecs::EcsError&) {
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

GameEntity* GetEntityWithLeaderId(GameContext& context, int Id) {
    return static_cast<LeaderIdIndex&>(context.GetEntityIndex(Contexts::LeaderId)).GetEntity(Id);
}

}  // namespace crowd
