#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {

/// The global light of the world: every world drawable's colour is multiplied by
/// color × intensity (each channel at most 1). The camera background and the overlays are
/// not lit. The first enabled light of the running engine counts; without one the world is
/// drawn as authored.
class Light2D : public Component {
 public:
  Color color = Color::White();
  float intensity = 1.f;

  /// The tint of the running engine's light (white without one).
  static Color GlobalTint();

  void OnEnable() override;
  void OnDisable() override;
  ~Light2D() override;
};

}  // namespace rv
