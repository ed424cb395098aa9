#pragma once
#include <cstdint>

/// Kinds of shot feedback effect. ShootOut_RingShot and ShootOut_BoardShot have no effect.
enum class ParticleTypeEnum : int32_t {
  Classic_Particle = 0,
  ShootOut_Ringless = 1,
  ShootOut_RingShot = 2,
  ShootOut_BoardShot = 3,
  ShootOut_Special = 4,
  ShootOut_Normal = 5,
  Ground_Charge = 6,
  CameraParticle = 7,
};
