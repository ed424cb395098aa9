#pragma once
#include "engine/core/Math.h"
#include "shell/CameraStats.h"

class PropBall;

namespace rv {
class Engine;
class GameObject;
class ParticleEmitter;
}  // namespace rv

namespace rv::scene {

// The shop's world stage: the backdrop, the large ball and the gift box live far away from
// every court, and the shop's camera looks at them with one scene unit per canvas unit, so the
// stage lines up with the shop's interface (y up, origin at the middle of the screen).
namespace shop {
inline constexpr Vec3 kStageOrigin{0.f, 20000.f, 0.f};  ///< scene units
inline constexpr float kStageOrthoSize = 640.f;          ///< half of the 1280-unit view
inline constexpr Vec3 kItemPosition{0.f, 360.f, 0.f};    ///< large ball, from the origin
inline constexpr float kItemRadius = 110.f;              ///< scene units
inline constexpr Vec3 kBoxPosition{0.f, -110.f, 0.f};    ///< gift box, from the origin
inline constexpr float kBoxSide = 2.4f;                  ///< box units; the shop scales it by 120
inline constexpr int kCelebrationPool = 420;             ///< room for the own burst plus 200
inline constexpr int kCelebrationOwnBurst = 40;          ///< particles of the emitter's own burst
}  // namespace shop

/// What BuildShopStage made; every object belongs to the engine.
struct ShopStageParts {
  GameObject* root = nullptr;              ///< shown while the shop is open
  GameObject* item = nullptr;              ///< the large ball (carries `display`)
  PropBall* display = nullptr;             ///< one look per ball record
  GameObject* box = nullptr;               ///< the gift box, hidden
  ParticleEmitter* celebration = nullptr;  ///< the burst, on an inactive object
};

/// Builds the stage at shop::kStageOrigin (top level, active).
ShopStageParts BuildShopStage(Engine& engine);
/// The camera pose that frames the stage (the browse and the gift view alike).
::CameraStats ShopCamera();

}  // namespace rv::scene
