/*
 * Checks how the container hands dependencies to an object that already exists, through the tuple
 * returned by its static Injections function. The tuple may list properties, fields and methods,
 * and the tests cover objects the container makes itself as well as objects passed to Inject.
 * Flags set inside the receiving classes record what had arrived at a given moment, which lets the
 * tests check order after the fact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"
#include "platform/di/Injection.h"

namespace di::test_support {
namespace {

using ::testing::HasSubstr;

struct Contexts {};
struct MoveSystem {};
struct TimerSystem {};

// A runner that receives its systems through read-write properties and checks them when started.
class SystemRunner : public IInitializable {
public:
    std::shared_ptr<MoveSystem> Move() const { return _move; }
    void Move(std::shared_ptr<MoveSystem> value) { _move = std::move(value); }
    std::shared_ptr<TimerSystem> Timer() const { return _timer; }
    void Timer(const std::shared_ptr<TimerSystem>& value) { _timer = value; }

    // Stores what was present when the hook ran. Checking the getters later could not tell whether
    // the systems came before or after the start.
    void Initialize() override { startedWithSystems = _move && _timer; }

    static auto Injections() {
        // Move and Timer are overloaded, so their bare addresses are ambiguous. Naming the
        // injected type gives the compiler what it needs to choose.
        return std::tuple(Property<MoveSystem>(&SystemRunner::Move),
                          Property<TimerSystem>(&SystemRunner::Timer));
    }

    bool startedWithSystems = false;

private:
    std::shared_ptr<MoveSystem> _move;
    std::shared_ptr<TimerSystem> _timer;
};

TEST(InjectionTest, PropertiesAreFilledBeforeTheStartHook) {
    Container container;
    container.Bind<MoveSystem>().AsPerRequest();
    container.Bind<TimerSystem>().AsPerRequest();
    // Start reaches the runner as an IInitializable and Resolve reaches it by its own type. Both
    // must lead to one object, or the flag read below would belong to a runner that was never
    // started.
    container.BindSelfAndInterfaces<SystemRunner>().AsSingle();
    container.Build();
    container.Start();

    auto runner = container.Resolve<SystemRunner>();

    EXPECT_TRUE(runner->startedWithSystems);
    EXPECT_NE(runner->Move(), container.Resolve<MoveSystem>());  // each request makes its own system
}

struct ViewModel {
    int activations = 0;
};

// A scene script: the container fills its field and then calls its injection method.
class Holder {
public:
    void Construct(std::shared_ptr<ViewModel> context) {
        // Must be read on entry, since it tells whether the field was filled before this call.
        contextsBeforeConstruct = _contexts != nullptr;
        _context = std::move(context);
        ++_context->activations;
    }
    const std::shared_ptr<ViewModel>& context() const { return _context; }

    // The field stands before the method, matching the order the test expects. Taking the address
    // inside the class is what gives access to the private field.
    static auto Injections() { return std::tuple(&Holder::_contexts, &Holder::Construct); }

    bool contextsBeforeConstruct = false;

private:
    std::shared_ptr<Contexts> _contexts;
    std::shared_ptr<ViewModel> _context;
};

TEST(InjectionTest, SceneScriptsGetFieldsThenTheirMethodWithANewViewModelEach) {
    Container container;
    container.Bind<Contexts>().AsSingle();
    container.Bind<ViewModel>().AsPerRequest();
    container.Build();
    Holder first;
    Holder second;

    // The holders live on the stack and have no binding. Inject fills them in place and the test
    // keeps ownership.
    container.Inject(first);
    container.Inject(second);

    EXPECT_TRUE(first.contextsBeforeConstruct);
    // A shared view model would have been activated by both holders and would show 2 here.
    EXPECT_EQ(first.context()->activations, 1);
    EXPECT_NE(first.context(), second.context());
}

class IHolder {
public:
    virtual ~IHolder() = default;
};

// Inherits Injections from Holder, while IHolder has none. Injection therefore has to go by the
// concrete type and not by the interface that was bound.
class ConcreteHolder : public IHolder, public Holder {};

TEST(InjectionTest, ObjectsMadeThroughAnInterfaceGetTheInjectionsOfTheirOwnType) {
    Container container;
    container.Bind<Contexts>().AsSingle();
    container.Bind<ViewModel>().AsPerRequest();
    container.Bind<IHolder>().To<ConcreteHolder>().AsSingle();
    container.Build();

    auto holder = std::dynamic_pointer_cast<ConcreteHolder>(container.Resolve<IHolder>());

    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->context(), nullptr);
}

TEST(InjectionTest, MissingInjectedTypeNamesTheObjectBeingMade) {
    Container container;
    container.Bind<Contexts>().AsSingle();
    // Contexts is bound, so the field can be filled and the gap is the ViewModel argument of
    // Construct. Build accepts this, and the error appears when a Holder is requested.
    container.Bind<Holder>().AsSingle();
    container.Build();

    try {
        container.Resolve<Holder>();
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(),
                    HasSubstr("ViewModel (needed by di::test_support::(anonymous namespace)::Holder)"));
    }
}

}  // namespace
}  // namespace di::test_support
