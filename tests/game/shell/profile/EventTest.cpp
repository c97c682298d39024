/*
 * Checks the order in which Event calls its handlers, how object and method together identify a
 * subscription, and what happens when handlers come or go during a raise. The handlers append to
 * one shared vector, whose content shows both which of them ran and in which order.
 */
#include "game/shell/profile/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace crowd {
namespace {

// Two methods of one signature let a test subscribe the same object twice under different pairs.
struct Recorder {
    void OnValue(int value) { calls->push_back(name + ":" + std::to_string(value)); }
    void OnValueAgain(int value) { calls->push_back(name + " again:" + std::to_string(value)); }

    std::string name;
    std::vector<std::string>* calls;
};

class EventTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    Recorder first{"first", &calls};
    Recorder second{"second", &calls};
    Event<int> event;
};

TEST_F(EventTest, CallsHandlersInSubscriptionOrderAndRemovesThemByObjectAndMethod) {
    event.Subscribe(&first, &Recorder::OnValue);
    event.Subscribe(&second, &Recorder::OnValue);
    event.Subscribe(&first, &Recorder::OnValueAgain);
    event.Raise(1);

    // Only this pair goes: `first` stays subscribed with OnValueAgain and answers the second
    // raise.
    event.Unsubscribe(&first, &Recorder::OnValue);
    event.Unsubscribe(&second, &Recorder::OnValueAgain);  // never subscribed: nothing happens
    event.Raise(2);

    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "second:1", "first again:1", "second:2",
                                               "first again:2"}));
    EXPECT_EQ(event.HandlerCount(), 2u);
}

TEST_F(EventTest, SubscribingTheSamePairTwiceIsRefused) {
    event.Subscribe(&first, &Recorder::OnValue);
    EXPECT_THROW(event.Subscribe(&first, &Recorder::OnValue), std::logic_error);
    EXPECT_EQ(event.HandlerCount(), 1u);
}

struct Reentrant {
    // Runs inside Raise, so both calls change the handler list while it is being walked.
    void RemoveOther(int) {
        calls->push_back("remove other");
        event->Unsubscribe(other, &Reentrant::Record);
        event->Subscribe(this, &Reentrant::Record);
    }
    void Record(int value) { calls->push_back("record:" + std::to_string(value)); }

    Event<int>* event;
    Reentrant* other;
    std::vector<std::string>* calls;
};

TEST_F(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNextRaise) {
    Reentrant later{&event, nullptr, &calls};
    Reentrant remover{&event, &later, &calls};
    event.Subscribe(&remover, &Reentrant::RemoveOther);
    event.Subscribe(&later, &Reentrant::Record);

    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"remove other"}));

    // If it stayed, the next raise would run RemoveOther again, and its second Subscribe of the
    // same pair would throw. The "record:2" that follows comes from `remover` itself, added during
    // the first raise.
    event.Unsubscribe(&remover, &Reentrant::RemoveOther);
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"remove other", "record:2"}));
}

}  // namespace
}  // namespace crowd
