/*
 * Each frame steps a fade and a duck value toward 0 or 1 in unscaled time and multiplies both into
 * the source's volume. At zero fade the source is paused rather than stopped, which keeps its
 * place in the clip. An application pause zeroes the fade directly, and later updates raise it
 * again.
 */
#include "foundation/MenuMusic.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "foundation/ZAudioMgr.h"

namespace {

// The clamp keeps a long frame from overshooting: 0.9 plus a step of 0.3 gives 1, not 1.2.
float Approach(float value, float target, float step) {
  return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void MenuMusic::Awake() {
  source_ = gameObject()->AddComponent<rv::AudioSource>();
  source_->SetBus(rv::AudioBus::Music);
  source_->SetLoop(true);
  source_->SetVolume(0.f);
}

void MenuMusic::Update() {
  if (!source_ || !m_clip) return;
  const float dt = engine().time().unscaledDeltaTime;
  const bool wanted = !appPaused_ && m_wanted && m_wanted();
  fade_ = Approach(fade_, wanted ? 1.f : 0.f, dt / kFadeSeconds);
  const bool effects = m_effects && m_effects->AnyOneShotPlaying();
  duck_ = Approach(duck_, effects ? 1.f : 0.f, dt / (effects ? kDuckAttackSeconds : kDuckReleaseSeconds));
  if (fade_ <= 0.f) {
    if (source_->isPlaying() && !source_->isPaused()) source_->Pause();
    return;
  }
  // Full fade and full duck give 0.6 * (1 - 0.45) = 0.33.
  source_->SetVolume(kLevel * fade_ * (1.f - kDuckDepth * duck_));
  // A paused source has to count as playing here, or the clip would restart instead of resuming.
  if (source_->clip() != m_clip || !source_->isPlaying()) {
    source_->SetClip(m_clip);
    source_->Play();
  } else if (source_->isPaused()) {
    source_->UnPause();
  }
}

void MenuMusic::OnApplicationPause(bool paused) {
  appPaused_ = paused;
  if (!paused || !source_) return;
  // Silent at once, not after a fade nobody hears; it fades back in from here on return.
  fade_ = 0.f;
  if (source_->isPlaying()) source_->Pause();
}
