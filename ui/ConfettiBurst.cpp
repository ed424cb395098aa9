/*
 * Resets every child to the centre at full alpha, then gives it three tweens that run together;
 * the tween system carries the motion from there, with no per-frame code here.
 */
#include "ui/ConfettiBurst.h"

#include <cmath>

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"

void ConfettiBurst::OnEnable() {
  rv::TweenSystem& tweens = engine().tweens();
  rv::Random& random = engine().random();
  for (rv::GameObject* piece : gameObject()->children()) {
    // Comes before the reset, or tweens left from an earlier burst would keep moving and fading
    // the piece.
    tweens.CancelAll(piece);
    piece->transform().SetLocalPosition({});
    if (auto* look = piece->GetComponent<rv::ColorTarget>()) look->SetColor(look->GetColor().WithAlpha(1.f));
    const float angle = random.Range(0.f, 6.2831853f);
    const float distance = random.Range(kMinDistance, kMaxDistance);
    tweens.MoveLocal(piece, {std::cos(angle) * distance, std::sin(angle) * distance, 0.f}, kFlySeconds)
        .SetEase(rv::Ease::OutCubic);
    tweens.RotateZ(piece, random.Range(-kTumbleDegrees, kTumbleDegrees), kFlySeconds).SetRelative();
    // Waits 0.35 s and lasts 0.55 s, so the fade ends with the flight at 0.9 s.
    tweens.Alpha(piece, 0.f, kFlySeconds - kFadeDelay).SetDelay(kFadeDelay).SetEase(rv::Ease::InQuad);
  }
}
