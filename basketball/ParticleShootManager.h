#pragma once
#include <cstdint>
#include <string>

#include "basketball/ParticleTypeEnum.h"
#include "engine/core/Math.h"
#include "foundation/ZSingleton.h"

namespace rv {
class GameObject;
class ParticleEmitter;
class TextLabel;
struct AudioClip;
}  // namespace rv

/// Every piece of feedback a basket produces: a particle burst at the ring, a floating points
/// text ("+1" … "+3"), a floating cheer, a white flash, a camera-flash burst in the stands
/// with its sounds, a camera shake, and the ground glow under a ball being charged. Three
/// basket looks: normal, ringless (clean shot or a streak of three), special.
///
/// Placed in the scene once, never created by code; owned by its object. The texts, bursts
/// and flash are scene objects it re-activates and restarts (nothing is created per basket
/// but tween records); every pointer field is scene data held without ownership.
class ParticleShootManager : public ZSingleton<ParticleShootManager> {
 public:
  // ---- scene data, in declaration order -------------------------------------------------------
  rv::GameObject* m_objWhiteFlash = nullptr;
  const rv::AudioClip* m_audioCamera = nullptr;  ///< looped while the camera burst runs
  const rv::AudioClip* m_audioCrowd = nullptr;   ///< crowd cheer
  rv::TextLabel* m_effectScoredPoints = nullptr; ///< the points text
  rv::TextLabel* m_effectScoreTag = nullptr;     ///< the cheer text
  rv::ParticleEmitter* m_normalParticle = nullptr;
  rv::ParticleEmitter* m_specialParticle = nullptr;
  rv::ParticleEmitter* m_ringlessParticle = nullptr;
  rv::ParticleEmitter* m_cameraParticles = nullptr;
  rv::Color m_colorPlusTwo = rv::Color::Hex(0x5ad1ff);  ///< texts of a 2-point normal basket
  rv::ParticleEmitter* m_classicParticle = nullptr;
  rv::ParticleEmitter* m_chargedParticle = nullptr;    ///< the ground-charge glow
  rv::Vec3 m_ringlessScale{0.5f, 0.5f, 0.5f};          ///< text target scale of the running effect

  // ---- constants (scene units, seconds) -------------------------------------------------------
  static constexpr rv::Color kYellow{1.f, 0.92f, 0.016f, 1.f};
  static constexpr rv::Vec3 kTextScale{0.5f, 0.5f, 0.5f};         ///< normal and ringless
  static constexpr rv::Vec3 kSpecialTextScale{0.4f, 0.4f, 0.4f};
  static constexpr rv::Vec3 kPointsOffset{20, 20, 0};             ///< points text at P − this
  static constexpr float kPopSeconds = 0.8f;
  static constexpr float kHoldSeconds = 0.5f;                     ///< ShortDelayScoreEffect
  static constexpr float kShrinkSeconds = 0.3f;                   ///< ShrinkScoreEffect
  static constexpr float kFreezeSeconds = 0.05f;
  static constexpr float kFlashSeconds = 0.2f;
  static constexpr float kCameraBurstSeconds = 2.f;
  static constexpr rv::Vec3 kStepBackGlowOffset{0, 5, 0};         ///< glow at spot − this

  // ---- operations (positions are world positions) --------------------------------------------
  void ShowParticle(ParticleTypeEnum p_particleType, rv::Vec3 p_position);
  /// p_score > 2: ringless look with that score, otherwise the normal look.
  void ShowIncrementingParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer);
  void EnableRinglessParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer);
  void EnableNormalShootoutParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer);
  void EnableSpecialShootoutParticle(rv::Vec3 p_position);
  /// Camera-flash burst with the camera clip looping and the crowd cheer, 2 s.
  void EnableCameraParticle();
  /// Moves `p_choseParticle`'s object to `p_position` and restarts it (nullptr: nothing).
  void EnableParticle(rv::ParticleEmitter* p_choseParticle, rv::Vec3 p_position);
  /// Stops the kind's system and deactivates its object; kinds without one do nothing.
  void DisableParticle(ParticleTypeEnum p_particleType);
  /// A cheer: 1 normal, 2 special, 3 ringless, 4 buzzer, anything else "". Draws r in 0…4.
  std::string GetTag(int32_t p_shotState);
  void EnableChargeShotParticle(rv::Vec3 p_position);
  void EnableClassicParticle(rv::Vec3 p_position);
  void ShowChargedParticle(bool p_showParticle) { (void)p_showParticle; }

  /// The system of a kind (nullptr for kinds without one).
  rv::ParticleEmitter* SystemOf(ParticleTypeEnum kind) const;

  // ---- internal steps (public for the scene's timers and for tests) --------------------------
  void StartFreezeFrame();
  void StopFreezeFrame();
  void ShowWhiteFlash();
  void DisableWhiteFlash();
  void ShortDelayScoreEffect();
  void ShrinkScoreEffect();
  void DisableScoreEffect();
  void DisableCameraParticles();

  // ---- lifecycle ------------------------------------------------------------------------------
  void Update() override;  ///< the charge glow follows the step-back shooter
};
