#pragma once
#include <string>
#include <vector>

#include "shell/BallMaterial.h"
#include "shell/Rarity.h"
#include "engine/core/Math.h"

namespace rv {
class GameObject;
struct AudioClip;
}  // namespace rv

/// One ball look the player can own: an entry of SBBall::m_listOfBallTypes, authored with
/// the ball template. Plain record; the object and clips it names belong to the scene and the
/// engine's ClipLibrary.
struct BallType {
  std::string ObjName;                         ///< display name (the shop shows it)
  std::string ObjDesc;                         ///< description (not read by the game)
  rv::GameObject* Obj = nullptr;               ///< the look's visual: a child of the ball object
  BallMaterial Material = BallMaterial::BOUNCY;  ///< floor damping
  Rarity BallRarity = Rarity::COMMON;
  std::vector<const rv::AudioClip*> AudioList; ///< bounce sounds
  float minVolumeRange = 0.5f;                 ///< bounce volume range, 0..1
  float maxVolumeRange = 1.f;
  int32_t trailTexture = 0;                    ///< not read by the game
  // Scene data of this game's renderer (after the record's own fields).
  rv::Color trailStart = rv::Color::White().WithAlpha(0.45f);  ///< trail colour at the ball
  rv::Color trailEnd = rv::Color::White().WithAlpha(0.f);      ///< ... at its tail
};
