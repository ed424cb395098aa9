#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "scene/looks/CourtLayout.h"

namespace rv {
class Engine;
class GameObject;
class SpriteRenderer;
class TrailRenderer;
}  // namespace rv

namespace rv::looks {

/// How one ball looks: a sphere-shaded disc of `base` with a pattern in `mark`.
struct BallLook {
  std::string name;
  int pattern = Sprite::kBallClassic;  ///< a Sprite::BallPattern
  Color base = Color::Hex(0xe8731a);
  Color mark = Color::Hex(0x2a1208);
  int count = 4;                       ///< bands, wedges, arms, rings or checker cells
  int finish = Sprite::kFinishMatte;   ///< a Sprite::BallFinish
  bool glow = false;                   ///< a soft halo (the rarest balls)
  Color trail = Color::Hex(0xffffff);  ///< colour of its motion trail
};

/// 49 looks that tell apart at a glance: pattern, colours and finish differ from ball to
/// ball; the glowing ones come last.
const std::vector<BallLook>& BallLooks();
/// The sprite of a look (design resolution 128 px).
Sprite BallSprite(const BallLook& look);

/// A ball: the root carries the look's sprite (turning with the root), an optional halo and
/// an optional trail. Pointers are to engine-owned objects.
struct BallParts {
  GameObject* root = nullptr;
  SpriteRenderer* sprite = nullptr;
  SpriteRenderer* halo = nullptr;  ///< nullptr without glow
  TrailRenderer* trail = nullptr;  ///< nullptr without trail
};

/// Builds a ball of `radius` scene units under `parent` (nullptr: top level).
BallParts BuildBall(Engine& engine, const BallLook& look, GameObject* parent = nullptr,
                    float radius = court::kBallRadius, bool withTrail = true);
/// Gives a built ball another look (the halo object exists only if it was built with one).
void ApplyBallLook(BallParts& ball, const BallLook& look);
/// The soft shadow a ball casts on the floor (an ellipse; scale it with the ball's height).
SpriteRenderer* BuildBallShadow(Engine& engine, GameObject* parent, float radius = court::kBallRadius);

}  // namespace rv::looks
