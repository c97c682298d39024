#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/engine/UserInterface.h"

namespace crowd {

// One day's cell of the daily reward window: the reward's icon and amount, the key of the day's
// caption, and whether the day was claimed earlier in the cycle, is today's, or was claimed now.
class RewardItemContext final : public binding::BindingContext {
public:
    RewardItemContext() = default;

    static auto Bindings() {
        return std::tuple(binding::Bind("Icon", &RewardItemContext::iconProperty),
                          binding::Bind("Count", &RewardItemContext::countProperty),
                          binding::Bind("DayKey", &RewardItemContext::dayKeyProperty),
                          binding::Bind("IsClaimed", &RewardItemContext::isClaimedProperty),
                          binding::Bind("IsCurrent", &RewardItemContext::isCurrentProperty),
                          binding::Bind("WasClaimed", &RewardItemContext::wasClaimedProperty));
    }

    const engine::Sprite& Icon() const { return iconProperty.Value(); }
    void Icon(engine::Sprite value) { iconProperty.Value(std::move(value)); }
    const std::string& Count() const { return countProperty.Value(); }
    void Count(std::string value) { countProperty.Value(std::move(value)); }
    const std::string& DayKey() const { return dayKeyProperty.Value(); }
    void DayKey(std::string value) { dayKeyProperty.Value(std::move(value)); }
    bool IsClaimed() const { return isClaimedProperty.Value(); }
    void IsClaimed(bool value) { isClaimedProperty.Value(value); }
    bool IsCurrent() const { return isCurrentProperty.Value(); }
    void IsCurrent(bool value) { isCurrentProperty.Value(value); }
    bool WasClaimed() const { return wasClaimedProperty.Value(); }
    void WasClaimed(bool value) { wasClaimedProperty.Value(value); }

    std::string Id;  // the reward's identifier

private:
    binding::BoundProperty<engine::Sprite> iconProperty;
    binding::BoundProperty<std::string> countProperty;
    binding::BoundProperty<std::string> dayKeyProperty;
    binding::BoundProperty<bool> isClaimedProperty{false};
    binding::BoundProperty<bool> isCurrentProperty{false};
    binding::BoundProperty<bool> wasClaimedProperty{false};
};

}  // namespace crowd
