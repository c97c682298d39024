/*
 * Sorts each added system into one list per role, so that a step walks only the systems that have
 * it. The shared pointers in `_systems` keep the systems alive; the role lists hold plain pointers
 * to the same objects. A nested list takes all four roles, so it is stepped like any other member.
 */
#include "platform/ecs/Systems.h"

namespace ecs {

Systems& Systems::Add(std::shared_ptr<ISystem> system) {
    if (auto* initialize = dynamic_cast<IInitializeSystem*>(system.get()))
        _initializeSystems.push_back(initialize);
    if (auto* execute = dynamic_cast<IExecuteSystem*>(system.get()))
        _executeSystems.push_back(execute);
    if (auto* cleanup = dynamic_cast<ICleanupSystem*>(system.get()))
        _cleanupSystems.push_back(cleanup);
    if (auto* tearDown = dynamic_cast<ITearDownSystem*>(system.get()))
        _tearDownSystems.push_back(tearDown);
    // Moved last, as the casts above still read the pointer.
    _systems.push_back(std::move(system));
    return *this;
}

void Systems::Initialize() {
    for (IInitializeSystem* system : _initializeSystems)
        system->Initialize();
}

void Systems::Execute() {
    for (IExecuteSystem* system : _executeSystems)
        system->Execute();
}

void Systems::Cleanup() {
    for (ICleanupSystem* system : _cleanupSystems)
        system->Cleanup();
}

void Systems::TearDown() {
    for (ITearDownSystem* system : _tearDownSystems)
        system->TearDown();
}

// A nested list is itself an execute system, so the execute list is enough to find it; the
// recursion reaches reactive systems at any depth, in execution order.
template <class Step>
void Systems::ForEachReactive(Step step) {
    for (IExecuteSystem* system : _executeSystems) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(system)) {
            step(*reactive);
        } else if (auto* nested = dynamic_cast<Systems*>(system)) {
            nested->ForEachReactive(step);
        }
    }
}

void Systems::ActivateReactiveSystems() {
    ForEachReactive([](IReactiveSystem& system) { system.Activate(); });
}

void Systems::DeactivateReactiveSystems() {
    ForEachReactive([](IReactiveSystem& system) { system.Deactivate(); });
}

void Systems::ClearReactiveSystems() {
    ForEachReactive([](IReactiveSystem& system) { system.Clear(); });
}

}  // namespace ecs
