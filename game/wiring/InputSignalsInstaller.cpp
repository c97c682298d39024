/*
 * Declares one signal type per input action and binds no handlers, so the classes that answer are
 * wired elsewhere. A new action needs its own line, at the place that keeps the order the header
 * describes.
 */
#include "game/wiring/InputSignalsInstaller.h"

#include "game/shell/signals/Signals.h"
#include "platform/di/Container.h"

namespace crowd {

void InputSignalsInstaller::InstallBindings(di::Container& container) {
    container.DeclareSignal<StartGameAction>();
    container.DeclareSignal<StartBiggerAction>();
    container.DeclareSignal<RateGameAction>();
    container.DeclareSignal<OpenSkinsAction>();
    container.DeclareSignal<ApplySelectedSkinAction>();
    container.DeclareSignal<CloseSkinsAction>();
    container.DeclareSignal<RentPlayerAction>();
    container.DeclareSignal<SetNameAction>();
    container.DeclareSignal<ContinueFromTimeoutAction>();
    container.DeclareSignal<ContinueFromKilledAction>();
    container.DeclareSignal<DoubleContinueAction>();
    container.DeclareSignal<RateNowAction>();
    container.DeclareSignal<RateLaterAction>();
}

}  // namespace crowd
