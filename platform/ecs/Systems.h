#pragma once

#include <memory>
#include <vector>

namespace ecs {

// The roles a system can take; a system takes any mix of them. The list calls each role's step.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

// A system that runs on what its collector gathered since its last run.
class IReactiveSystem : public IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

// An ordered list of systems that is itself a system: each step reaches every member with that
// role in the order of addition, and a member that is a list runs its own members at its place.
class Systems : public IInitializeSystem,
                public IExecuteSystem,
                public ICleanupSystem,
                public ITearDownSystem {
public:
    Systems& Add(std::shared_ptr<ISystem> system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    // Reach the reactive systems of this list and of the lists nested in it.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    template <class Step>
    void ForEachReactive(Step step);

    std::vector<std::shared_ptr<ISystem>> _systems;
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
    std::vector<ITearDownSystem*> _tearDownSystems;
};

}  // namespace ecs
