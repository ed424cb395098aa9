/*
 * Formats the score once and derives everything else from the length of that text, so the digits,
 * the group's offset and the board's width stay in step.
 */
#include "shell/ScoreBoard.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
// The group moves right and the board widens with each digit; past the most digits the board
// shows "9999" at its widest.
constexpr float kGroupBaseX = 150.f;
constexpr float kGroupPerDigit = 17.f;
constexpr float kScalePerDigit = 0.5f;
constexpr int kMaxDigits = 4;
constexpr float kWideX = 218.f;
constexpr float kWideScale = 2.f;
}  // namespace

void ScoreBoard::Show(int32_t value) const {
  const std::string full = fmt::format("{:02d}", value);
  if (shadow) shadow->text = full;
  const int n = static_cast<int>(full.size());
  float x = kWideX, s = kWideScale;
  if (score) score->text = n <= kMaxDigits ? full : std::string("9999");
  // Two digits give x = 150 + 17 * 2 = 184 and scale 0.5 * 2 = 1. Four give 218 and 2, equal to
  // the wide values, so going from 9999 to 10000 moves nothing; only the shadow's text grows.
  if (n <= kMaxDigits) {
    x = kGroupBaseX + kGroupPerDigit * static_cast<float>(n);
    s = kScalePerDigit * static_cast<float>(n);
  }
  if (group)
    if (auto* rt = group->GetComponent<rv::RectTransform>()) {
      rv::Vec2 p = rt->anchoredPosition();
      rt->SetAnchoredPosition({x, p.y});
    }
  if (scale) {
    // Only the x scale is replaced; y and z keep what the scene gave the board.
    rv::Vec3 sc = scale->transform().localScale();
    scale->transform().SetLocalScale({s, sc.y, sc.z});
  }
}
