#pragma once

namespace di {

// Lifecycle hooks. An object bound with BindSelfAndInterfaces reaches the hooks it implements: the
// container calls them in binding order (disposal in reverse binding order).

// The start hook, called once by Container::Start.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

// The per-frame hook, called by every Container::Tick.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

// The teardown hook, called once by Container::Dispose.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace di
