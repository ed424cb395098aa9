#pragma once
#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// Three object references kept with a ball platform; no behaviour. Not owned.
class BallPlatformHandler : public rv::Component {
 public:
  rv::GameObject* m_spawnArea = nullptr;
  rv::GameObject* m_ballSpawnArea = nullptr;
  rv::GameObject* m_ball = nullptr;
};
