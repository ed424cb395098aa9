#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// A numbered platform of the bottle course: what the bottle reads when it touches it. Scene
/// data, no behaviour of its own; the objects are owned by the engine.
class PlatformObject : public rv::Component {
 public:
  rv::GameObject* spawnArea = nullptr;  ///< where the course puts its coin
  int32_t currentNumber = 0;            ///< the platform's number along the course
  bool isHeightLock = false;
  float defaultHeight = 0.f;            ///< scene units
  int32_t isMoving = 0;                 ///< non-zero while a tween moves the platform
};
