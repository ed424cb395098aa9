/*
 * Shakes the camera by offsetting it randomly around a saved pose. DoShake saves the pose and sets
 * the amplitude; Update then jitters the camera and lowers the amplitude each frame. The first
 * frame that finds the amplitude used up puts the saved pose back.
 */
#include "foundation/ZCameraMgr.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

// Published at creation so that components starting in the same frame find the camera.
void ZCameraMgr::Awake() {
  instance = this;
  Shaking = false;
}

void ZCameraMgr::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void ZCameraMgr::DoShake() {
  OriginalPos = transform().position();
  OriginalRot = transform().rotation();
  ShakeDecay = kShakeDecay;
  ShakeIntensity = kShakeIntensity;
  Shaking = true;
}

void ZCameraMgr::Update() {
  if (ShakeIntensity > 0.f) {
    rv::Random& rnd = engine().random();
    transform().SetPosition(OriginalPos + rnd.InsideUnitSphere() * ShakeIntensity);
    rv::Quat q{OriginalRot.x + rnd.Range(-ShakeIntensity, ShakeIntensity) * kRotationJitter,
               OriginalRot.y + rnd.Range(-ShakeIntensity, ShakeIntensity) * kRotationJitter,
               OriginalRot.z + rnd.Range(-ShakeIntensity, ShakeIntensity) * kRotationJitter,
               OriginalRot.w + rnd.Range(-ShakeIntensity, ShakeIntensity) * kRotationJitter};
    transform().SetRotation(q);  // normalised on assignment
    // With the constants as set, 0.01 - 0.01 leaves 0 after one jittered frame, and the next
    // Update restores the pose.
    ShakeIntensity -= ShakeDecay;
  } else if (Shaking) {
    Shaking = false;
    transform().SetPosition(OriginalPos);
    transform().SetRotation(OriginalRot);
  }
}

rv::AudioSource* ZCameraMgr::audioSource() const { return gameObject()->GetComponent<rv::AudioSource>(); }
