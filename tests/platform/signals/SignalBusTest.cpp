/*
 * Pins down how the signal bus attaches, calls and detaches handlers. Listener objects append each
 * call to one shared trace, so comparing the trace checks both which handlers ran and in what
 * order. Fire calls handlers synchronously, and the harder cases change the bus from inside a
 * running handler: nested fires, detaching, attaching and throwing. Signals must be declared
 * before they are fired or subscribed to, which the fixture does for two of the three signal
 * types.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/signals/SignalBus.h"
#include "platform/signals/SignalError.h"

namespace signals::test_support {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Trace = std::vector<std::string>;

struct PingSignal {
    int Value = 0;
};
struct PongSignal {};
// The fixture leaves this type out on purpose; declaring it there would break the tests that
// expect an error or an empty list.
struct UndeclaredSignal {};

// A handler object that records its calls as "<name>.<method>", and can run an action inside them.
class Listener {
public:
    Listener(std::string name, Trace& trace) : _name(std::move(name)), _trace(trace) {}

    void OnPing(const PingSignal& signal) {
        // The entry is made before the action runs, so in a nested fire the outer call always
        // stands ahead of the calls it causes.
        _trace.push_back(_name + ".OnPing" + std::to_string(signal.Value));
        if (onPing)
            onPing(signal);
    }
    // A second method for the same signal, which lets a test tell removal by object and method
    // from removal by object alone.
    void OnPingAgain(const PingSignal&) { _trace.push_back(_name + ".OnPingAgain"); }
    void OnUndeclared(const UndeclaredSignal&) {}
    void OnPong(const PongSignal&) {
        _trace.push_back(_name + ".OnPong");
        if (onPong)
            onPong();
    }

    std::function<void(const PingSignal&)> onPing;
    std::function<void()> onPong;

private:
    std::string _name;
    Trace& _trace;
};

class SignalBusTest : public ::testing::Test {
protected:
    SignalBusTest() {
        bus.Declare<PingSignal>();
        bus.Declare<PongSignal>();
    }

    // Declared before the listeners, since each of them keeps a reference to it.
    Trace trace;
    SignalBus bus;
    Listener a{"a", trace};
    Listener b{"b", trace};
    Listener c{"c", trace};
};

TEST_F(SignalBusTest, HandlersRunInAttachOrderAcrossDeclarationsWithTheSendersRecord) {
    const PingSignal* received = nullptr;
    a.onPing = [&](const PingSignal& signal) { received = &signal; };
    bus.Subscribe(&a, &Listener::OnPing);
    bus.SubscribeResolved([&] { return &b; }, &Listener::OnPing);
    bus.Declare<PingSignal>();  // a second declaration, as a scene container makes, keeps the handlers
    bus.Subscribe(&c, &Listener::OnPing);

    // A named object, so that its address can be compared below: handlers must get the sender's
    // own record, not a copy.
    const PingSignal sent{3};
    bus.Fire(sent);

    EXPECT_THAT(trace, ElementsAre("a.OnPing3", "b.OnPing3", "c.OnPing3"));
    EXPECT_EQ(received, &sent);
}

TEST_F(SignalBusTest, UnsubscribeRemovesExactlyTheObjectAndMethodGiven) {
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&a, &Listener::OnPingAgain);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Subscribe(&a, &Listener::OnPong);

    // Only this pair goes: a's other Ping method, b's use of the same method and a's Pong handler
    // all stay, as the trace shows.
    bus.Unsubscribe(&a, &Listener::OnPing);
    bus.Unsubscribe(&c, &Listener::OnPing);        // never attached: nothing happens
    bus.Unsubscribe(&c, &Listener::OnUndeclared);  // nor for a signal never declared
    bus.Fire(PingSignal{});
    bus.Fire(PongSignal{});

    EXPECT_THAT(trace, ElementsAre("a.OnPingAgain", "b.OnPing0", "a.OnPong"));
}

// A held subscription detaches its handler once, when it ends or goes; moving it hands the
// attachment over without detaching it.
TEST_F(SignalBusTest, HeldSubscriptionsDetachTheirHandlersWhenTheyEnd) {
    Subscriptions held{bus.Connect(&a, &Listener::OnPing), bus.Connect(&a, &Listener::OnPong)};
    Subscription moved = bus.Connect(&b, &Listener::OnPing);
    {
        // Ends with the block, before the first fire, which is why c never appears in the trace.
        Subscription scoped = bus.Connect(&c, &Listener::OnPing);
        Subscription taken = std::move(moved);
        // The attachment goes to the temporary holder and back. The emptied holder is then
        // destroyed, and must not detach b while doing so.
        moved = std::move(taken);
    }
    bus.Fire(PingSignal{1});

    held.EndAll();
    // Would throw if EndAll had left the earlier attachment in place, as the bus refuses a
    // duplicate pair.
    bus.Subscribe(&a, &Listener::OnPing);  // ended: the pair is free again
    moved.End();
    // Ending twice is harmless; the second call finds nothing to detach.
    moved.End();
    bus.Fire(PingSignal{2});
    // Reaches nobody: the only Pong handler was held by the group that has ended.
    bus.Fire(PongSignal{});

    EXPECT_THAT(trace, ElementsAre("a.OnPing1", "b.OnPing1", "a.OnPing2"));
}

TEST_F(SignalBusTest, SecondSubscriptionOfTheSameHandlerIsRefused) {
    bus.Subscribe(&a, &Listener::OnPing);

    EXPECT_THROW(bus.Subscribe(&a, &Listener::OnPing), SignalError);
    bus.Unsubscribe(&a, &Listener::OnPing);
    bus.Subscribe(&a, &Listener::OnPing);  // allowed again once removed
    bus.Fire(PingSignal{});

    EXPECT_THAT(trace, ElementsAre("a.OnPing0"));
}

TEST_F(SignalBusTest, UndeclaredSignalIsAnErrorThatNamesIt) {
    // Unsubscribing is absent from the list because it tolerates an undeclared signal, while these
    // three uses must throw.
    const std::vector<std::function<void()>> uses = {
        [&] { bus.Fire(UndeclaredSignal{}); },
        [&] { bus.Subscribe(&a, &Listener::OnUndeclared); },
        [&] { bus.SubscribeResolved([&] { return &a; }, &Listener::OnUndeclared); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "no error";
        } catch (const SignalError& error) {
            EXPECT_THAT(error.what(), HasSubstr("UndeclaredSignal"));
        }
    }
}

TEST_F(SignalBusTest, HandlersMayFireSignalsSeveralLevelsDeep) {
    // a re-fires Ping with a lower value (the same signal, nested), and at the bottom fires Pong.
    a.onPing = [&](const PingSignal& signal) {
        if (signal.Value > 0)
            bus.Fire(PingSignal{signal.Value - 1});
        if (signal.Value == 0)
            bus.Fire(PongSignal{});
    };
    // The value -1 meets neither condition in a's action, so the recursion stops here.
    b.onPong = [&] { bus.Fire(PingSignal{-1}); };
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&c, &Listener::OnPing);
    bus.Subscribe(&b, &Listener::OnPong);

    bus.Fire(PingSignal{1});

    // Handlers run depth first. Ping 1 calls a, which fires Ping 0 before c has seen Ping 1; that
    // leads through Pong to Ping -1, the first to reach c. As the fires unwind, c then gets 0 and
    // finally 1.
    EXPECT_THAT(trace, ElementsAre("a.OnPing1", "a.OnPing0", "b.OnPong", "a.OnPing-1", "c.OnPing-1",
                                   "c.OnPing0", "c.OnPing1"));
}

TEST_F(SignalBusTest, HandlerDetachedDuringAFireIsNotCalledAfterwards) {
    // In the nested fire, b detaches c and itself; the outer fire must skip both too.
    a.onPing = [&](const PingSignal& signal) {
        if (signal.Value == 1)
            bus.Fire(PingSignal{0});
    };
    // Here b removes itself while it is running, so the bus must not destroy or shift entries that
    // a fire in progress still uses.
    b.onPing = [&](const PingSignal&) {
        bus.Unsubscribe(&c, &Listener::OnPing);
        bus.Unsubscribe(&b, &Listener::OnPing);
    };
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Subscribe(&c, &Listener::OnPing);

    bus.Fire(PingSignal{1});
    bus.Fire(PingSignal{2});

    // Ping 0 reaches a and b, and b's removals then leave the outer Ping 1 with nobody after a.
    // Ping 2 finds only a.
    EXPECT_THAT(trace, ElementsAre("a.OnPing1", "a.OnPing0", "b.OnPing0", "a.OnPing2"));
}

TEST_F(SignalBusTest, HandlerAttachedDuringAFireWaitsForTheNextFire) {
    a.onPing = [&](const PingSignal& signal) {
        // Without this condition the second fire would subscribe b again and raise the duplicate
        // error.
        if (signal.Value == 1)
            bus.Subscribe(&b, &Listener::OnPing);
    };
    bus.Subscribe(&a, &Listener::OnPing);

    bus.Fire(PingSignal{1});
    bus.Fire(PingSignal{2});

    EXPECT_THAT(trace, ElementsAre("a.OnPing1", "a.OnPing2", "b.OnPing2"));
}

TEST_F(SignalBusTest, ThrowingHandlerLeavesTheBusUsable) {
    bool fail = true;
    b.onPing = [&](const PingSignal&) {
        if (!fail)
            return;
        // The removal happens while the fire is under way and the exception follows at once, so
        // the bus has to finish the removal even when a fire ends by throwing.
        bus.Unsubscribe(&a, &Listener::OnPing);
        throw std::runtime_error("handler failed");
    };
    bus.Subscribe(&a, &Listener::OnPing);
    bus.Subscribe(&b, &Listener::OnPing);
    bus.Subscribe(&c, &Listener::OnPing);

    EXPECT_THROW(bus.Fire(PingSignal{1}), std::runtime_error);
    fail = false;
    bus.Fire(PingSignal{2});
    bus.Subscribe(&a, &Listener::OnPing);  // its removal during the failed fire was completed
    bus.Fire(PingSignal{3});

    // c misses signal 1 because the exception cut that fire short. In the third fire a comes last,
    // since subscribing anew puts it behind b and c.
    EXPECT_THAT(trace, ElementsAre("a.OnPing1", "b.OnPing1", "b.OnPing2", "c.OnPing2", "b.OnPing3",
                                   "c.OnPing3", "a.OnPing3"));
}

TEST_F(SignalBusTest, ResolvedHandlerCallsTheObjectResolvedAtFireTime) {
    auto current = std::make_shared<Listener>("first", trace);
    std::weak_ptr<Listener> first = current;
    // The resolver returns a shared pointer by value, so the bus holds its own share of the object
    // for the length of the call.
    const HandlerId id = bus.SubscribeResolved([&] { return current; }, &Listener::OnPing);
    // The handler drops the object it was called on: the call keeps it alive until it returns.
    current->onPing = [&](const PingSignal&) { current = std::make_shared<Listener>("second", trace); };

    bus.Fire(PingSignal{1});
    // The bus must also let go of its share once the call is over, or the first object would still
    // be alive here.
    EXPECT_TRUE(first.expired());
    bus.Fire(PingSignal{2});
    bus.Unsubscribe(id);
    bus.Unsubscribe(id);  // gone already: nothing happens
    bus.Fire(PingSignal{3});

    EXPECT_THAT(trace, ElementsAre("first.OnPing1", "second.OnPing2"));
}

// A class other than Listener, so that the listing can show its place between two handlers of the
// same class.
struct Counter {
    void OnPing(const PingSignal&) {}
};

TEST_F(SignalBusTest, HandlerClassesAreListedInCallOrderWithoutTheDetachedOnes) {
    auto counter = std::make_shared<Counter>();
    bus.Subscribe(&a, &Listener::OnPing);
    const HandlerId id = bus.SubscribeResolved([&] { return counter; }, &Counter::OnPing);
    bus.Subscribe(&b, &Listener::OnPing);
    // One entry per handler, with repeats kept: Listener appears twice because a and b are both
    // attached.
    EXPECT_THAT(bus.HandlerClasses<PingSignal>(),
                ElementsAre(std::type_index(typeid(Listener)), std::type_index(typeid(Counter)),
                            std::type_index(typeid(Listener))));

    bus.Unsubscribe(id);
    bus.Unsubscribe(&a, &Listener::OnPing);
    EXPECT_THAT(bus.HandlerClasses<PingSignal>(), ElementsAre(std::type_index(typeid(Listener))));
    // Asking about an undeclared signal gives an empty list, unlike firing it, which throws.
    EXPECT_TRUE(bus.HandlerClasses<UndeclaredSignal>().empty());
}

}  // namespace
}  // namespace signals::test_support
