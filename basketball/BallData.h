#pragma once
#include <string>
#include <vector>

#include "shell/BallMaterial.h"
#include "shell/Rarity.h"
#include "engine/core/Component.h"

namespace rv {
struct AudioClip;
}

/// Description of a ball kept on some scene objects. Nothing reads it: the ball uses
/// BallType. Clips belong to the engine's ClipLibrary.
class BallData : public rv::Component {
 public:
  std::string m_ballName;
  std::string m_ballDescription;
  BallMaterial m_physicMaterial = BallMaterial::BOUNCY;
  Rarity m_rarity = Rarity::COMMON;
  std::vector<const rv::AudioClip*> m_audioBounce;
  float minVolumeRange = 0.5f;
  float maxVolumeRange = 1.f;
};
