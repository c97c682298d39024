#include "game/gameplay/runner/EcsSceneInstaller.h"

#include <memory>
#include <tuple>

#include "game/gameplay/runner/EcsGameController.h"
#include "game/gameplay/runner/GameSystemList.h"
#include "game/gameplay/scripts/RoadPoints.h"
#include "game/gameplay/systems/match/MatchEnd.h"
#include "game/gameplay/systems/spawn/EntityConfigService.h"
#include "game/gameplay/views/CharPool.h"
#include "game/gameplay/views/PlayerCharViews.h"
#include "game/shell/services/NamesController.h"
#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"

namespace crowd {
namespace {

// A new System for every request, made from the objects the container holds for its constructor's
// arguments, resolved from left to right.
template <class System, class... Arguments>
void BindSystem(di::Container& container) {
    container.Bind<System>()
        .FromFactory([](di::Container& owner) {
            std::tuple<std::shared_ptr<Arguments>...> arguments{owner.Resolve<Arguments>()...};
            return std::apply([](auto&... argument) { return std::make_shared<System>(*argument...); },
                              arguments);
        })
        .AsPerRequest();
}

}  // namespace

void EcsSceneInstaller::InstallBindings(di::Container& container) {
    container.Bind<Contexts>().FromInstance(Contexts::sharedInstance());
    // One end per match, shared by the clock and the shell's handler of the player's death.
    container.Bind<MatchEnd>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<MatchEnd>(owner.Resolve<Contexts>()->game());
        })
        .AsSingle();
#define CROWD_BIND_SYSTEM(System, ...) BindSystem<System, __VA_ARGS__>(container);
    CROWD_GAME_SYSTEMS(CROWD_BIND_SYSTEM)
#undef CROWD_BIND_SYSTEM
    container.BindSelfAndInterfaces<EcsGameController>()
        .FromFactory([](di::Container& owner) {
            return std::make_shared<EcsGameController>(*owner.Resolve<Contexts>());
        })
        .AsSingle()
        .Eager();
    container.BindSignal(&EcsGameController::OnSceneLoaded);
}

}  // namespace crowd
