#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/binding/BindingContext.h"
#include "platform/binding/BoundProperty.h"
#include "platform/binding/ContextSchema.h"
#include "platform/engine/Math.h"

namespace crowd {

// One row of a leaderboard: the live one of a match and the ranked results share it. Every value
// starts empty (false, no text, a colour of zeros); the screen that owns the row fills it.
class LeaderboardContext final : public binding::BindingContext {
public:
    LeaderboardContext() = default;

    static auto Bindings() {
        return std::tuple(binding::Bind("IsHidden", &LeaderboardContext::isHiddenProperty),
                          binding::Bind("Number", &LeaderboardContext::numberProperty),
                          binding::Bind("KillCount", &LeaderboardContext::killCountProperty),
                          binding::Bind("PlayerName", &LeaderboardContext::playerNameProperty),
                          binding::Bind("IsAlive", &LeaderboardContext::isAliveProperty),
                          binding::Bind("Color", &LeaderboardContext::colorProperty));
    }

    bool IsHidden() const { return isHiddenProperty.Value(); }
    void IsHidden(bool value) { isHiddenProperty.Value(value); }
    const std::string& Number() const { return numberProperty.Value(); }
    void Number(std::string value) { numberProperty.Value(std::move(value)); }
    const std::string& KillCount() const { return killCountProperty.Value(); }
    void KillCount(std::string value) { killCountProperty.Value(std::move(value)); }
    const std::string& PlayerName() const { return playerNameProperty.Value(); }
    void PlayerName(std::string value) { playerNameProperty.Value(std::move(value)); }
    bool IsAlive() const { return isAliveProperty.Value(); }
    void IsAlive(bool value) { isAliveProperty.Value(value); }
    const engine::Color& Color() const { return colorProperty.Value(); }
    void Color(const engine::Color& value) { colorProperty.Value(value); }

private:
    binding::BoundProperty<bool> isHiddenProperty{false};
    binding::BoundProperty<std::string> numberProperty;
    binding::BoundProperty<std::string> killCountProperty;
    binding::BoundProperty<std::string> playerNameProperty;
    binding::BoundProperty<bool> isAliveProperty{false};
    binding::BoundProperty<engine::Color> colorProperty{engine::Color{0.0f, 0.0f, 0.0f, 0.0f}};
};

}  // namespace crowd
