#pragma once

#include <memory>
#include <tuple>

#include "game/shell/signals/Signals.h"
#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/routines/Routine.h"

namespace routines {
class Scheduler;
}
namespace signals {
class SignalBus;
}

namespace crowd {

class Contexts;

// The screen shown when the player's own leader is killed; its one button continues to the start
// screen. It shows on the player's death and hides when the next match is set up: at once its
// closing animation plays, and half a second later the screen switches off.
class KilledUiContext final : public binding::BindingContext,
                              public std::enable_shared_from_this<KilledUiContext> {
public:
    static constexpr float kHideDelaySeconds = 0.5f;

    // The entity root is taken as by the other screens; this one reads no entity.
    KilledUiContext(Contexts& contexts, signals::SignalBus& bus, routines::Scheduler& scheduler);

    // The enabled flag of the screen.
    bool IsActive() const { return isActiveProperty.Value(); }
    void IsActive(bool value) { isActiveProperty.Value(value); }
    // The animation flag: true while the screen is hidden or closing.
    bool IsHidden() const { return isHiddenProperty.Value(); }
    void IsHidden(bool value) { isHiddenProperty.Value(value); }

    void Activate() override;
    void Deactivate() override;

    void OnResetGame(const ResetGameSignal& signal);
    void OnPlayerKilled(const LocalPlayerKilledSignal& signal);
    void OnContinue(const ContinueFromKilledAction& action);

    static auto Bindings() {
        return std::tuple(binding::Bind("IsActive", &KilledUiContext::isActiveProperty),
                          binding::Bind("IsHidden", &KilledUiContext::isHiddenProperty));
    }

private:
    routines::Routine SwitchOffAfterDelay();

    signals::SignalBus& _bus;
    routines::Scheduler& _scheduler;
    binding::BoundProperty<bool> isActiveProperty{false};
    binding::BoundProperty<bool> isHiddenProperty{true};
};

}  // namespace crowd
