/*
 * Checks how bindings turn into objects. Each test declares bindings on a Container, calls Build
 * to close them, and then resolves, comparing pointers rather than contents to tell a shared
 * object from a new one. The small types at the top are there to be wired together, some through
 * factories that call back into the container and some through constructors. Further tests cover
 * ids, a child container over its parent, disposal, and the wording of the errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/ContainerError.h"

namespace di::test_support {
namespace {

using ::testing::HasSubstr;

struct Clock {
    int ticks = 0;
};

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() const = 0;
};

class Service : public IService {
public:
    int Value() const override { return 7; }
};

struct PoolSettings {
    int ObjectCount = 0;
};

// Made from a Clock through an explicit factory.
struct Watch {
    explicit Watch(std::shared_ptr<Clock> watchClock) : clock(std::move(watchClock)) {}
    std::shared_ptr<Clock> clock;
};

// Takes its Clock from whichever container is passed in, so the container that runs the factory
// decides which Clock the Watch shares. The parent and child test relies on this.
std::shared_ptr<Watch> MakeWatch(Container& container) {
    return std::make_shared<Watch>(container.Resolve<Clock>());
}

TEST(ContainerResolveTest, SingleIsSharedAndPerRequestIsNewEachTime) {
    Container container;
    container.Bind<Clock>().AsSingle();
    container.Bind<Watch>().FromFactory(MakeWatch).AsPerRequest();
    container.Build();

    auto first = container.Resolve<Watch>();
    auto second = container.Resolve<Watch>();

    // Comparing shared pointers compares addresses. Two Watch objects around one Clock show that
    // the per-request scope covers the Watch alone and does not spread to what it is made from.
    EXPECT_NE(first, second);
    EXPECT_EQ(first->clock, second->clock);
    EXPECT_EQ(first->clock, container.Resolve<Clock>());
}

TEST(ContainerResolveTest, InterfaceResolvesToOneImplementationObject) {
    Container container;
    container.Bind<IService>().To<Service>().AsSingle();
    container.Build();

    auto service = container.Resolve<IService>();

    EXPECT_EQ(service->Value(), 7);
    EXPECT_EQ(service, container.Resolve<IService>());
    // To names the type to build but adds no binding for it, so asking for Service itself fails
    // even though a Service object already exists.
    EXPECT_THROW(container.Resolve<Service>(), ContainerError);  // bound to the interface only
}

// Takes one argument by reference and one as a shared pointer to its interface.
class Alarm : public IService {
public:
    // Members are initialised in the order they are declared, so _value reads service before
    // _service moves it away. Declaring _service first would make service->Value() go through an
    // emptied pointer.
    Alarm(const PoolSettings& settings, std::shared_ptr<IService> service)
        : _value(settings.ObjectCount + service->Value()), _service(std::move(service)) {}
    int Value() const override { return _value; }
    const std::shared_ptr<IService>& service() const { return _service; }

private:
    int _value;
    std::shared_ptr<IService> _service;
};

TEST(ContainerResolveTest, ConstructorArgumentsAreResolvedAndPassedAsTheConstructorTakesThem) {
    PoolSettings settings{5};
    Container container;
    // The container hands out this very variable and not a copy, as the address checks further
    // down show. It is declared before the container so that it outlives it.
    container.Bind<PoolSettings>().FromInstance(settings);
    container.Bind<Service>().AsSingle();
    // The types after Alarm name the bindings to resolve for its constructor, in parameter order.
    // The Service pointer converts to the IService pointer that the constructor asks for, and
    // PoolSettings arrives as a reference.
    container.Bind<IService>("alarm").To<Alarm, PoolSettings, Service>().AsSingle();
    container.Build();

    auto alarm = std::dynamic_pointer_cast<Alarm>(container.Resolve<IService>("alarm"));
    ASSERT_NE(alarm, nullptr);
    // 5 from the settings plus 7 from Service::Value() gives 12, so both arguments came from their
    // bindings.
    EXPECT_EQ(alarm->Value(), 12);
    EXPECT_EQ(alarm->service(), container.Resolve<Service>()) << "the container's single, shared";
}

TEST(ContainerResolveTest, InstancesAreHandedOutAsGivenAndIdsKeepBindingsApart) {
    // The test keeps its own pointer so that it can count owners at the end, once the container
    // has let go of its share.
    auto shared = std::make_shared<Clock>();
    PoolSettings charPool{20};
    PoolSettings plain{1};
    Container container;
    container.Bind<Clock>().FromInstance(shared);
    container.Bind<PoolSettings>("charPool").FromInstance(charPool);
    container.Bind<PoolSettings>().FromInstance(plain);
    container.Build();

    EXPECT_EQ(container.Resolve<Clock>(), shared);
    EXPECT_EQ(container.Resolve<PoolSettings>("charPool").get(), &charPool);
    EXPECT_EQ(container.Resolve<PoolSettings>().get(), &plain);
    try {
        // Two PoolSettings bindings exist here, one with another id and one without. Neither
        // stands in for an unknown id.
        container.Resolve<PoolSettings>("otherPool");
        ADD_FAILURE() << "no error";
    } catch (const ContainerError& error) {
        EXPECT_THAT(error.what(), HasSubstr("PoolSettings with id \"otherPool\""));
    }
    container.Dispose();
    // The pointers returned by Resolve above were temporaries and are gone, so a count of 1 means
    // that Dispose dropped the container's hold and only the local variable is left.
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(ContainerResolveTest, ParentSingleRequestedFirstFromAChildIsBuiltAndKeptInTheParent) {
    Container parent;
    parent.Bind<Clock>().AsSingle();
    parent.Bind<Watch>().FromFactory(MakeWatch).AsSingle();
    parent.Build();
    // The child refers to the parent, so the parent is declared first and destroyed last.
    Container child(parent);
    child.Bind<Clock>().AsSingle();  // shadows the parent's Clock for the child's own requests
    child.Build();

    auto watch = child.Resolve<Watch>();

    // The request came through the child, yet the factory ran against the parent. Otherwise a
    // Watch kept by the parent would hold the Clock of a child that may go away sooner.
    EXPECT_EQ(watch->clock, parent.Resolve<Clock>());
    EXPECT_NE(child.Resolve<Clock>(), parent.Resolve<Clock>());
    EXPECT_EQ(parent.Resolve<Watch>(), watch);
    // The weak pointer watches the lifetime without extending it. After the reset below, what
    // keeps the Watch alive is the parent, so disposing the child must change nothing and
    // disposing the parent must free it.
    std::weak_ptr<Watch> kept = watch;
    watch.reset();
    child.Dispose();
    EXPECT_FALSE(kept.expired());
    parent.Dispose();
    EXPECT_TRUE(kept.expired());
}

// Two types that need each other.
struct Egg;
struct Hen {
    std::shared_ptr<Egg> egg;
};
struct Egg {
    std::shared_ptr<Hen> hen;
};

// One misuse: bind runs before Build and use after it, and the error may come from either step or
// from Build itself. The message needs to be just a part of the error text.
struct ErrorCase {
    std::string name;
    std::function<void(Container&)> bind;
    std::function<void(Container&)> use;
    std::string message;
};

TEST(ContainerResolveTest, MisuseRaisesAnErrorNamingTypeAndId) {
    const std::vector<ErrorCase> cases = {
        {"missing binding, with the object that needed it",
         [](Container& c) { c.Bind<Watch>().FromFactory(MakeWatch).AsSingle(); },
         [](Container& c) { c.Resolve<Watch>(); },
         "No binding for di::test_support::(anonymous namespace)::Clock (needed by "
         "di::test_support::(anonymous namespace)::Watch)"},
        {"missing binding with an id", [](Container&) {},
         [](Container& c) { c.Resolve<PoolSettings>("charPool"); },
         "No binding for di::test_support::(anonymous namespace)::PoolSettings with id \"charPool\""},
        {"cycle",
         [](Container& c) {
             // Hen asks for the plain Egg, whose factory asks for the Egg with id "laid", which
             // asks for Hen again. The two Egg bindings are separate steps in the reported path,
             // so it has four entries and ends where it began.
             c.Bind<Hen>()
                 .FromFactory([](Container& in) { return std::make_shared<Hen>(Hen{in.Resolve<Egg>()}); })
                 .AsSingle();
             c.Bind<Egg>("laid")
                 .FromFactory([](Container& in) { return std::make_shared<Egg>(Egg{in.Resolve<Hen>()}); })
                 .AsSingle();
             c.Bind<Egg>().FromFactory([](Container& in) { return in.Resolve<Egg>("laid"); }).AsPerRequest();
         },
         [](Container& c) { c.Resolve<Hen>(); },
         "Dependency cycle: di::test_support::(anonymous namespace)::Hen -> di::test_support::(anonymous "
         "namespace)::Egg -> "
         "di::test_support::(anonymous namespace)::Egg with id \"laid\" -> di::test_support::(anonymous "
         "namespace)::Hen"},
        {"duplicate binding",
         [](Container& c) {
             c.Bind<Clock>("main").AsSingle();
             c.Bind<Clock>("main").AsSingle();
         },
         [](Container&) {},
         "Duplicate binding for di::test_support::(anonymous namespace)::Clock with id \"main\""},
        {"no scope", [](Container& c) { c.Bind<Clock>(); }, [](Container&) {}, "has no scope"},
        {"nothing to make objects from", [](Container& c) { c.Bind<IService>().AsSingle(); },
         [](Container&) {}, "IService has nothing to make objects from"},
        {"eager per request", [](Container& c) { c.Bind<Clock>().AsPerRequest().Eager(); }, [](Container&) {},
         "eager but not single"},
        {"factory that makes nothing",
         [](Container& c) {
             c.Bind<Clock>().FromFactory([](Container&) { return std::shared_ptr<Clock>(); }).AsSingle();
         },
         [](Container& c) { c.Resolve<Clock>(); },
         "The factory of di::test_support::(anonymous namespace)::Clock made nothing"},
        {"binding after build", [](Container&) {}, [](Container& c) { c.Bind<Clock>().AsSingle(); },
         "Cannot bind di::test_support::(anonymous namespace)::Clock: the container is built already"},
    };
    for (const ErrorCase& errorCase : cases) {
        SCOPED_TRACE(errorCase.name);
        // A new container for each case keeps the bindings of one case, or a failed Build, from
        // affecting the next.
        Container container;
        try {
            errorCase.bind(container);
            container.Build();
            errorCase.use(container);
            // Reached when nothing was thrown. ADD_FAILURE records the failure and lets the loop
            // go on, so the remaining cases still run.
            ADD_FAILURE() << "no error";
        } catch (const ContainerError& error) {
            EXPECT_THAT(error.what(), HasSubstr(errorCase.message));
        }
    }
}

TEST(ContainerResolveTest, FailedFactoryLeavesTheBindingUsable) {
    int calls = 0;
    Container container;
    container.Bind<Clock>()
        .FromFactory([&](Container&) {
            // The first call throws and the second succeeds. The third Resolve gets the stored
            // single without calling the factory, which is why calls ends at 2.
            if (++calls == 1)
                throw std::runtime_error("not yet");
            return std::make_shared<Clock>();
        })
        .AsSingle();
    container.Build();

    EXPECT_THROW(container.Resolve<Clock>(), std::runtime_error);
    auto clock = container.Resolve<Clock>();  // not taken for a cycle

    EXPECT_EQ(clock, container.Resolve<Clock>());
    EXPECT_EQ(calls, 2);
}

TEST(ContainerResolveTest, DisposedContainerResolvesNothing) {
    Container container;
    container.Bind<Clock>().AsSingle();
    container.Build();
    container.Dispose();

    // The same binding would resolve after Build, so the error comes from the disposal and not
    // from a missing binding.
    EXPECT_THROW(container.Resolve<Clock>(), ContainerError);
}

}  // namespace
}  // namespace di::test_support
