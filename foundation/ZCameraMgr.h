#pragma once
#include "engine/core/InstanceSlot.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class AudioSource;
}

/// The component on the game's one camera: publishes itself as `instance` and gives the
/// camera a short shake. Placed in the scene; never created by code.
class ZCameraMgr : public rv::Component {
 public:
  static inline rv::InstanceSlot<ZCameraMgr> instance;

  bool Shaking = false;
  float ShakeDecay = 0.f;      ///< subtracted from the intensity every frame
  float ShakeIntensity = 0.f;  ///< current amplitude, scene units
  rv::Vec3 OriginalPos{};
  rv::Quat OriginalRot{};

  static constexpr float kShakeDecay = 0.01f;
  static constexpr float kShakeIntensity = 0.01f;  ///< scene units
  static constexpr float kRotationJitter = 0.2f;   ///< quaternion component jitter per unit intensity

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  /// Starts a shake from the camera's current pose; the pose is restored exactly after it.
  void DoShake();
  /// The camera's own audio source (scene data), or nullptr.
  rv::AudioSource* audioSource() const;
};
