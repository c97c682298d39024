#pragma once

#include <optional>
#include <string_view>

namespace tween {

// How a tween's progress (0 to 1 over its time) maps to its value's progress.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

// The library's default: fast at the start, settling at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// `t` is clamped to 0..1.
float Evaluate(Ease ease, float t);

// "Linear", "InQuad", "OutQuad", "InOutQuad"; none for another name.
std::optional<Ease> EaseNamed(std::string_view name);

}  // namespace tween
