#pragma once
#include "ui/animators/ZScaler.h"

/// A ZScaler with legs of kSeconds (the stars' twinkle).
class StarScaler : public ZScaler {
 public:
  static constexpr float kSeconds = 0.5f;
  StarScaler() { animationTime = kSeconds; }
};
