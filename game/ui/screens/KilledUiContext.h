#pragma once

#include <memory>
#include <tuple>

#include "game/shell/signals/Signals.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperties.h"
#include "platform/routines/Routine.h"
#include "platform/signals/Subscription.h"

namespace routines {
class Scheduler;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;

// The bound properties, in binding order.
#define CROWD_KILLED_UI_PROPERTIES(VALUE, PART)                           \
    /* The enabled flag of the screen. */                                 \
    VALUE(bool, IsActive, isActive, false)                                \
    /* The animation flag: true while the screen is hidden or closing. */ \
    VALUE(bool, IsHidden, isHidden, true)

// The screen shown when the player's own leader is killed; its one button continues to the start
// screen. It shows on the player's death and hides when the next match is set up: at once its
// closing animation plays, and half a second later the screen switches off.
class KilledUiContext final : public binding::BindingContext,
                              public std::enable_shared_from_this<KilledUiContext> {
public:
    static constexpr float kHideDelaySeconds = 0.5f;

    // The entity root is taken as by the other screens; this one reads no entity.
    KilledUiContext(Contexts& contexts, signals::SignalBus& bus, routines::Scheduler& scheduler);

    CROWD_BOUND_ACCESSORS(CROWD_KILLED_UI_PROPERTIES)

    void Activate() override;
    void Deactivate() override;

    void OnResetGame(const ResetGameSignal& signal);
    void OnPlayerKilled(const LocalPlayerKilledSignal& signal);
    void OnContinue(const ContinueFromKilledAction& action);

    static auto Bindings() { return CROWD_BOUND_BINDINGS(KilledUiContext, CROWD_KILLED_UI_PROPERTIES); }

private:
    routines::Routine SwitchOffAfterDelay();

    signals::SignalBus& _bus;
    routines::Scheduler& _scheduler;
    CROWD_BOUND_FIELDS(CROWD_KILLED_UI_PROPERTIES)
    signals::Subscriptions _subscriptions;  // while active; last, so it ends first
};

}  // namespace crowd
