#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace rv {

/// The standard easing curves (Robert Penner's equations). Each maps progress t in [0, 1] to
/// an eased fraction that is 0 at t = 0 and 1 at t = 1; back and elastic overshoot in between.
enum class Ease : uint8_t {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

/// Number of curves in Ease (for tables and loops).
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

/// Eased fraction of `t`; t is clamped to [0, 1], so the ends are exact.
float Evaluate(Ease ease, float t);

/// The curve's name as written in scene data: "Linear", "InOutCubic", ...
const char* EaseName(Ease ease);

/// Looks a curve up by its standard name. Case, separators and an "ease" prefix are ignored,
/// and the long family names count too: "easeInOutCubic", "InOutCubic", "in-out cubic",
/// "easeOutQuadratic" and "linear" all work. nullopt for anything else.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace rv
