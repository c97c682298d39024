/*
 * Checks the order in which a container makes, starts, ticks, disposes and releases its objects
 * and calls their signal handlers. Recorders append each event to a trace they share by reference,
 * and the tests compare the entire trace, so an extra, lacking or misplaced event fails. Bindings
 * are made first; Build then creates what must exist early, and Start, Tick and Dispose run the
 * hooks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"
#include "platform/signals/SignalBus.h"

namespace di::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Trace = std::vector<std::string>;

struct SceneChangeSignal {
    bool State = false;
};

// Records its making, its hooks, its handler calls and its end as "<event> <name>".
class Recorder {
public:
    // Only a reference to the trace is kept, and the destructor still writes to it, so the trace
    // must outlive every recorder.
    Recorder(std::string name, Trace& trace) : _name(std::move(name)), _trace(trace) { Record("make"); }
    virtual ~Recorder() { Record("end"); }
    void OnSceneChanged(const SceneChangeSignal&) { Record("signal"); }

protected:
    void Record(const std::string& event) { _trace.push_back(event + " " + _name); }

private:
    std::string _name;
    Trace& _trace;
};

// Subscribes itself in its constructor, for its life, as the game's controllers do.
class SelfSubscriber : public Recorder {
public:
    // Holding a shared pointer to the bus keeps it alive until the destructor has unsubscribed.
    SelfSubscriber(std::string name, Trace& trace, std::shared_ptr<signals::SignalBus> bus)
        : Recorder(std::move(name), trace), _bus(std::move(bus)) {
        // The bus is given a plain `this`, so the destructor has to unsubscribe the same object
        // and method before the object is gone.
        _bus->Subscribe(this, &SelfSubscriber::OnSceneChanged);
    }
    ~SelfSubscriber() override { _bus->Unsubscribe(this, &SelfSubscriber::OnSceneChanged); }

private:
    std::shared_ptr<signals::SignalBus> _bus;
};

// Has no Tick, so it should appear in the start and dispose phases but not among the ticks.
class Starter : public Recorder, public IInitializable, public IDisposable {
public:
    using Recorder::Recorder;
    void Initialize() override { Record("start"); }
    void Dispose() override { Record("dispose"); }
};

class Ticker : public Recorder, public ITickable {
public:
    using Recorder::Recorder;
    void Tick() override { Record("tick"); }
};

class Runner : public Recorder, public IInitializable, public ITickable, public IDisposable {
public:
    using Recorder::Recorder;
    void Initialize() override { Record("start"); }
    void Tick() override { Record("tick"); }
    void Dispose() override {
        // Recorded before the throw, so the trace shows that the failing hook did run.
        Record("dispose");
        if (failDispose)
            throw std::runtime_error("dispose failed");
    }
    bool failDispose = false;
};

// Distinct types for bindings that record under their own name.
template <int N>
struct Named : Recorder {
    using Recorder::Recorder;
};

template <class T>
auto Make(Trace& trace, std::string name) {
    // The factory runs long after Make has returned: the name is therefore copied into it, while
    // the trace is held by reference and must still exist.
    return [&trace, name](Container&) { return std::make_shared<T>(name, trace); };
}

// Its factory captures `this`, so the installer must still exist when Build calls the factory.
class EagerInstaller : public Installer {
public:
    explicit EagerInstaller(Trace& trace) : _trace(trace) {}
    void InstallBindings(Container& container) override {
        // Needs a binding of the second installer.
        container.Bind<Named<1>>()
            .FromFactory([this](Container& c) {
                // The result is dropped; resolving it only forces the other object to be made
                // first, which puts "make lazy" ahead of "make eager".
                c.Resolve<Named<2>>();
                return std::make_shared<Named<1>>("eager", _trace);
            })
            .AsSingle()
            .Eager();
    }

private:
    Trace& _trace;
};

class LaterInstaller : public Installer {
public:
    explicit LaterInstaller(Trace& trace) : _trace(trace) {}
    void InstallBindings(Container& container) override {
        container.Bind<Named<2>>().FromFactory(Make<Named<2>>(_trace, "lazy")).AsSingle();
    }

private:
    Trace& _trace;
};

TEST(InstallersTest, EagerObjectsAreMadeOnlyAfterEveryInstallerRan) {
    Trace trace;
    Container container;
    EagerInstaller first(trace);
    LaterInstaller second(trace);
    container.Install(first);
    container.Install(second);
    // Had Install made the eager object at once, its factory would have asked for a type not yet
    // bound.
    EXPECT_THAT(trace, IsEmpty());

    container.Build();

    EXPECT_THAT(trace, ElementsAre("make lazy", "make eager"));
}

class ContainerLifecycleTest : public ::testing::Test {
protected:
    // An application container with the bus and the signal declared.
    ContainerLifecycleTest() {
        app.Bind<signals::SignalBus>().AsSingle();
        app.DeclareSignal<SceneChangeSignal>();
    }

    // Declared before the container, so it is destroyed after it and can still take the "end"
    // events of objects released then.
    Trace trace;
    Container app;
};

// The three handlers are set up in two ways, two through BindSignal and one by subscribing itself
// in its constructor, yet they are called in the order of their bindings.
TEST_F(ContainerLifecycleTest, BuildMakesEagerObjectsAndAttachesHandlersInBindingOrder) {
    app.Bind<Named<1>>().FromFactory(Make<Named<1>>(trace, "bound first")).AsSingle();
    app.BindSignal<Named<1>>(&Named<1>::OnSceneChanged);
    app.Bind<SelfSubscriber>()
        .FromFactory([&](Container& c) {
            return std::make_shared<SelfSubscriber>("subscriber", trace, c.Resolve<signals::SignalBus>());
        })
        .AsSingle()
        .Eager();
    app.Bind<Named<2>>().FromFactory(Make<Named<2>>(trace, "bound last")).AsSingle();
    app.BindSignal<Named<2>>(&Named<2>::OnSceneChanged);
    app.Build();
    EXPECT_THAT(trace, ElementsAre("make subscriber"));  // handler objects are made when the signal fires

    // The first and last handler objects are made just before their own call, not all at the start
    // of the signal. The subscriber already exists, because it is eager.
    app.Resolve<signals::SignalBus>()->Fire(SceneChangeSignal{});

    EXPECT_THAT(trace, ElementsAre("make subscriber", "make bound first", "signal bound first",
                                   "signal subscriber", "make bound last", "signal bound last"));
}

TEST_F(ContainerLifecycleTest, SignalBoundInTwoContainersReachesTheApplicationHandlerFirst) {
    app.Bind<Named<1>>().FromFactory(Make<Named<1>>(trace, "app")).AsSingle();
    app.BindSignal<Named<1>>(&Named<1>::OnSceneChanged);
    // The scene container is a child of the application's, and firing on the application's bus
    // reaches the handlers of both.
    Container scene(app);
    scene.DeclareSignal<SceneChangeSignal>();  // declared again by the scene, as the game does
    scene.Bind<Named<2>>().FromFactory(Make<Named<2>>(trace, "scene")).AsSingle();
    scene.BindSignal<Named<2>>(&Named<2>::OnSceneChanged);
    app.Build();
    scene.Build();
    auto bus = app.Resolve<signals::SignalBus>();

    bus->Fire(SceneChangeSignal{});
    scene.Dispose();  // detaches the scene's handler and releases its object
    // Only the application's handler is left. Its object is reused, so no second "make app"
    // appears.
    bus->Fire(SceneChangeSignal{});

    EXPECT_THAT(trace, ElementsAre("make app", "signal app", "make scene", "signal scene", "end scene",
                                   "signal app"));
}

TEST_F(ContainerLifecycleTest, HandlerOfAnUnboundTypeIsRefusedAtBuild) {
    // Named<1> is given a handler but no binding, so Build has nothing to make it from and must
    // refuse.
    app.BindSignal<Named<1>>(&Named<1>::OnSceneChanged);

    try {
        app.Build();
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), ::testing::HasSubstr("the handler of signal"));
        EXPECT_THAT(error.what(), ::testing::HasSubstr("SceneChangeSignal"));
    }
}

// The ticker has only a tick hook and so is absent from start and dispose. "no hooks" is neither
// eager nor has hook interfaces, so it is never made and leaves no trace at all.
TEST_F(ContainerLifecycleTest, HooksRunInBindingOrderAndTeardownInReverse) {
    app.BindSelfAndInterfaces<Starter>().FromFactory(Make<Starter>(trace, "starter")).AsSingle();
    app.BindSelfAndInterfaces<Ticker>().FromFactory(Make<Ticker>(trace, "ticker")).AsSingle();
    app.BindSelfAndInterfaces<Runner>().FromFactory(Make<Runner>(trace, "runner")).AsSingle();
    app.BindSelfAndInterfaces<Named<1>>().FromFactory(Make<Named<1>>(trace, "no hooks")).AsSingle();
    // This Runner implements all three hooks, but a plain Bind does not connect them: it is made
    // and ended without start, tick or dispose.
    app.Bind<Runner>("plain")
        .FromFactory(Make<Runner>(trace, "plain"))
        .AsSingle()
        .Eager();  // not bound to hooks

    app.Build();
    app.Start();
    app.Tick();
    // Every dispose hook runs before the first object is released; both passes go from the last
    // made to the first.
    app.Dispose();

    EXPECT_THAT(trace, ElementsAre("make starter", "make ticker", "make runner", "make plain",  //
                                   "start starter", "start runner",                             //
                                   "tick ticker", "tick runner",                                //
                                   "dispose runner", "dispose starter",                         //
                                   "end plain", "end runner", "end ticker", "end starter"));
}

TEST_F(ContainerLifecycleTest, FailingTeardownHookStillTearsDownTheRest) {
    app.BindSelfAndInterfaces<Starter>().FromFactory(Make<Starter>(trace, "starter")).AsSingle();
    app.BindSelfAndInterfaces<Runner>().FromFactory(Make<Runner>(trace, "runner")).AsSingle();
    app.Build();
    // Resolving yields the same single object whose hooks the container calls, so the flag takes
    // effect in Dispose.
    app.Resolve<Runner>()->failDispose = true;
    // Drops the "make" entries so that the trace below holds the teardown alone.
    trace.clear();

    // The runner was bound last, so its hook runs and throws first. The exception still reaches
    // the caller, but only after the starter's hook has run and both objects are released.
    EXPECT_THROW(app.Dispose(), std::runtime_error);

    EXPECT_THAT(trace, ElementsAre("dispose runner", "dispose starter", "end runner", "end starter"));
}

TEST_F(ContainerLifecycleTest, ReleasesNewestFirstSoDependentsEndBeforeWhatTheyUse) {
    app.Bind<Named<1>>().FromFactory(Make<Named<1>>(trace, "used")).AsSingle();
    app.Bind<Named<2>>()
        .FromFactory([&](Container& c) {
            // Named<1> is not eager; it is made only because this factory asks for it. It is
            // therefore complete before "user" exists, and release in reverse ends "user" first.
            c.Resolve<Named<1>>();
            return std::make_shared<Named<2>>("user", trace);
        })
        .AsSingle()
        .Eager();
    app.Build();

    app.Dispose();

    EXPECT_THAT(trace, ElementsAre("make used", "make user", "end user", "end used"));
}

}  // namespace
}  // namespace di::test_support
