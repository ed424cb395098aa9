/*
 * Plays the feedback of a basket: a look places the points and cheer texts, pops them with tweens,
 * restarts its burst and shakes the camera. The points text drives what follows: its rise
 * completes into ShortDelayScoreEffect, then ShrinkScoreEffect, then DisableScoreEffect, and each
 * of these handles both texts. m_ringlessScale is shared state: a look sets it before its own text
 * tweens, and the hold step reads it again later. Several tweens scale an object to the scale it
 * already has and serve purely as timers.
 */
#include "basketball/ParticleShootManager.h"

#include <string>

#include "basketball/SBBall.h"
#include "basketball/StepBackShooter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ModePosition.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZCameraMgr.h"
#include "shell/RunReport.h"

namespace {
constexpr int32_t kStepBackMode = rv::game::kStepBack;

// Cheers by shot state (1 normal, 2 special, 3 ringless, 4 buzzer).
const char* const kCheers[4][5] = {
    {"NICE!", "GOOD SHOT!", "YAY!", "COOL!", "DUNKO!"},
    {"AMAZING!", "SWOOSH!", "ON FIRE!", "SUPERSTAR!", "GREAT!"},
    {"EPIC!", "ALL NET!", "INSANE", "LEGENDARY!", "MVP!"},
    {"BUZZER", "BUZZER", "BUZZER", "BUZZER", "BUZZER"},
};

// False without a current report, so the points text is then shown.
bool LevelBased() {
  const RunReport* report = RunReport::Current();
  return report && report->IsLevelBased();
}

rv::GameObject* ObjOf(rv::TextLabel* t) { return t ? t->gameObject() : nullptr; }

void Shake() {
  if (ZCameraMgr::instance) ZCameraMgr::instance->DoShake();
}
}  // namespace

// ---- dispatch --------------------------------------------------------------------------------

rv::ParticleEmitter* ParticleShootManager::SystemOf(ParticleTypeEnum kind) const {
  // The ring and board shots end in default, so DisableParticle does nothing for them.
  switch (kind) {
    case ParticleTypeEnum::Classic_Particle: return m_classicParticle;
    case ParticleTypeEnum::ShootOut_Ringless: return m_ringlessParticle;
    case ParticleTypeEnum::ShootOut_Special: return m_specialParticle;
    case ParticleTypeEnum::ShootOut_Normal: return m_normalParticle;
    case ParticleTypeEnum::Ground_Charge: return m_chargedParticle;
    case ParticleTypeEnum::CameraParticle: return m_cameraParticles;
    default: return nullptr;
  }
}

void ParticleShootManager::ShowParticle(ParticleTypeEnum p_particleType, rv::Vec3 p_position) {
  // The camera burst is not started through its own kind here but together with the ringless look.
  // The score 0 passed to the looks means "none given" and selects their fixed texts, "+3" for
  // ringless and "+1" for normal.
  switch (p_particleType) {
    case ParticleTypeEnum::Classic_Particle: EnableParticle(m_classicParticle, p_position); break;
    case ParticleTypeEnum::ShootOut_Ringless:
      EnableRinglessParticle(p_position, 0, false);
      EnableCameraParticle();
      break;
    case ParticleTypeEnum::ShootOut_Special: EnableSpecialShootoutParticle(p_position); break;
    case ParticleTypeEnum::ShootOut_Normal: EnableNormalShootoutParticle(p_position, 0, false); break;
    case ParticleTypeEnum::Ground_Charge: EnableParticle(m_chargedParticle, p_position); break;
    default: break;
  }
}

void ParticleShootManager::ShowIncrementingParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer) {
  // A score of 3 takes the ringless look, 2 the normal one. Unlike ShowParticle, this path starts
  // no camera burst.
  if (p_score > 2)
    EnableRinglessParticle(p_position, p_score, p_isBuzzer);
  else
    EnableNormalShootoutParticle(p_position, p_score, p_isBuzzer);
}

void ParticleShootManager::EnableParticle(rv::ParticleEmitter* p_choseParticle, rv::Vec3 p_position) {
  if (!p_choseParticle) return;
  rv::GameObject* obj = p_choseParticle->gameObject();
  // Moved before it is activated, so the effect does not start at the previous basket's position.
  obj->transform().SetPosition(p_position);
  // The object may still be active from the last basket, and activating it alone would then change
  // nothing; off and on, then Stop and Play, restart it in either case.
  obj->SetActive(false);
  obj->SetActive(true);
  p_choseParticle->Stop();
  p_choseParticle->Play();
}

void ParticleShootManager::DisableParticle(ParticleTypeEnum p_particleType) {
  rv::ParticleEmitter* sys = SystemOf(p_particleType);
  if (!sys) return;
  sys->Stop();
  sys->gameObject()->SetActive(false);
}

void ParticleShootManager::EnableChargeShotParticle(rv::Vec3 p_position) { EnableParticle(m_chargedParticle, p_position); }

void ParticleShootManager::EnableClassicParticle(rv::Vec3 p_position) { EnableParticle(m_classicParticle, p_position); }

std::string ParticleShootManager::GetTag(int32_t p_shotState) {
  // Drawn before the state is checked, so each call uses one random number even when it returns
  // "". State 3 with r = 1 reads kCheers[2][1], "ALL NET!".
  const int r = engine().random().Range(0, 5);
  if (p_shotState < 1 || p_shotState > 4) return "";
  return kCheers[p_shotState - 1][r];
}

// ---- the three basket looks --------------------------------------------------------------------

void ParticleShootManager::EnableNormalShootoutParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer) {
  rv::TweenSystem& tw = engine().tweens();
  rv::GameObject* points = ObjOf(m_effectScoredPoints);
  rv::GameObject* cheer = ObjOf(m_effectScoreTag);
  if (points) points->transform().SetPosition(p_position - kPointsOffset);
  if (cheer) {
    cheer->transform().SetPosition(p_position - rv::Vec3{20, 40, 0});
    cheer->SetActive(true);
  }
  m_ringlessScale = kTextScale;

  if (!LevelBased() && points) {
    points->SetActive(true);
    rv::Color c = rv::Color::White();
    // Score 0 shows "+1" and stays white, as 1 does; a score of 2 shows "+2" and colours both
    // texts with m_colorPlusTwo.
    if (p_score != 0) {
      m_effectScoredPoints->SetText("+" + std::to_string(p_score));
      if (p_score != 1) c = m_colorPlusTwo;
    } else {
      m_effectScoredPoints->SetText("+1");
    }
    m_effectScoredPoints->SetColor(c);
    if (m_effectScoreTag) m_effectScoreTag->SetColor(c);
  }

  // These tweens are started in level-based modes too, where the points text is not activated
  // here, because the completion of its rise leads on to shrinking and hiding the cheer.
  if (points) {
    // Drops what is left of an earlier basket's chain, whose hold, shrink or hide step would
    // otherwise cut into this pop.
    tw.CancelAll(points);
    tw.Scale(points, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutExpo);
    // The rise counts from the offset position: for a basket at y 54 the points go from 34 to 78,
    // and the cheer below from 14 to 60.
    tw.MoveY(points, points->transform().position().y + 44.f, kPopSeconds)
        .SetEase(rv::Ease::OutExpo)
        .SetOnComplete([this] { ShortDelayScoreEffect(); });
  }
  if (cheer) {
    m_effectScoreTag->SetText(GetTag(p_isBuzzer ? 4 : 1));
    tw.CancelAll(cheer);
    tw.Scale(cheer, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutExpo);
    tw.MoveY(cheer, cheer->transform().position().y + 46.f, kPopSeconds).SetEase(rv::Ease::OutExpo);
  }

  EnableParticle(m_normalParticle, p_position);
  // Has to follow CancelAll(points): its wait is a tween on the same object and would be cancelled
  // with the others.
  StartFreezeFrame();
  Shake();
}

void ParticleShootManager::EnableRinglessParticle(rv::Vec3 p_position, int32_t p_score, bool p_isBuzzer) {
  rv::TweenSystem& tw = engine().tweens();
  rv::GameObject* points = ObjOf(m_effectScoredPoints);
  rv::GameObject* cheer = ObjOf(m_effectScoreTag);
  // Level-based modes get neither text from this look, while the other two still show the cheer
  // there. The burst, flash and shake below run in every mode.
  if (!LevelBased()) {
    m_ringlessScale = kTextScale;
    if (points) {
      points->transform().SetPosition(p_position - kPointsOffset);
      points->SetActive(true);
      m_effectScoredPoints->SetText(p_score != 0 ? "+" + std::to_string(p_score) : std::string("+3"));
      m_effectScoredPoints->SetColor(kYellow);
      tw.CancelAll(points);
      tw.Scale(points, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutElastic);
      // For a basket at y 54 the points go from 34 to 90, the highest rise of the three looks.
      tw.MoveY(points, points->transform().position().y + 56.f, kPopSeconds)
          .SetEase(rv::Ease::OutExpo)
          .SetOnComplete([this] { ShortDelayScoreEffect(); });
    }
    if (cheer) {
      cheer->transform().SetPosition(p_position - rv::Vec3{20, 30, 0});
      cheer->SetActive(true);
      m_effectScoreTag->SetText(GetTag(p_isBuzzer ? 4 : 3));
      m_effectScoreTag->SetColor(kYellow);
      tw.CancelAll(cheer);
      tw.Scale(cheer, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutQuad);
      // Two rises start together; the later one sets the value last, so the cheer rises by 46.
      const float y = cheer->transform().position().y;
      tw.MoveY(cheer, y + 10.f, kPopSeconds).SetEase(rv::Ease::OutExpo);
      tw.MoveY(cheer, y + 46.f, kPopSeconds).SetEase(rv::Ease::OutExpo);
    }
  }
  EnableParticle(m_ringlessParticle, p_position);
  StartFreezeFrame();
  ShowWhiteFlash();
  Shake();
}

void ParticleShootManager::EnableSpecialShootoutParticle(rv::Vec3 p_position) {
  rv::TweenSystem& tw = engine().tweens();
  rv::GameObject* points = ObjOf(m_effectScoredPoints);
  rv::GameObject* cheer = ObjOf(m_effectScoreTag);
  const bool level = LevelBased();
  if (points) points->transform().SetPosition(p_position - kPointsOffset);
  if (cheer) {
    // In level-based modes, where no points text is activated beside it, the cheer sits straight
    // below the basket instead of 20 to the side.
    cheer->transform().SetPosition(p_position - (level ? rv::Vec3{0, 20, 0} : rv::Vec3{20, 30, 0}));
    cheer->SetActive(true);
  }
  ShowWhiteFlash();
  if (!level && points) {
    points->SetActive(true);
    m_effectScoredPoints->SetText("+2");
    m_effectScoredPoints->SetColor(kYellow);
  }
  // Set before the tweens that use it; the hold step reads it again, so the texts stay at 0.4 and
  // do not grow to the 0.5 of the other looks.
  m_ringlessScale = kSpecialTextScale;
  if (points) {
    tw.CancelAll(points);
    tw.Scale(points, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutExpo);
    tw.MoveY(points, points->transform().position().y + 46.f, kPopSeconds)
        .SetEase(rv::Ease::OutExpo)
        .SetOnComplete([this] { ShortDelayScoreEffect(); });
  }
  if (cheer) {
    m_effectScoreTag->SetText(GetTag(2));
    m_effectScoreTag->SetColor(kYellow);
    tw.CancelAll(cheer);
    tw.Scale(cheer, m_ringlessScale, kPopSeconds).SetEase(rv::Ease::OutExpo);
    tw.MoveY(cheer, cheer->transform().position().y + 46.f, kPopSeconds).SetEase(rv::Ease::OutExpo);
  }
  EnableParticle(m_specialParticle, p_position);
  StartFreezeFrame();
  Shake();
}

// ---- text life after the pop ------------------------------------------------------------------

void ParticleShootManager::ShortDelayScoreEffect() {
  // The pop has already brought the texts to this scale, so these tweens are the 0.5 s hold. Only
  // the points tween carries the completion, which moves both texts on once. Pop, hold and shrink
  // add up to 0.8 + 0.5 + 0.3 = 1.6 s.
  rv::TweenSystem& tw = engine().tweens();
  if (rv::GameObject* cheer = ObjOf(m_effectScoreTag))
    tw.Scale(cheer, m_ringlessScale, kHoldSeconds).SetEase(rv::Ease::OutQuad);
  if (rv::GameObject* points = ObjOf(m_effectScoredPoints))
    tw.Scale(points, m_ringlessScale, kHoldSeconds).SetEase(rv::Ease::OutQuad).SetOnComplete([this] {
      ShrinkScoreEffect();
    });
}

void ParticleShootManager::ShrinkScoreEffect() {
  // Leaves the texts at scale 0, from which the next basket's pop grows. A basket that comes
  // earlier grows from whatever scale the texts have at that moment, as no look resets it.
  rv::TweenSystem& tw = engine().tweens();
  if (rv::GameObject* cheer = ObjOf(m_effectScoreTag))
    tw.Scale(cheer, {0, 0, 0}, kShrinkSeconds).SetEase(rv::Ease::OutElastic);
  if (rv::GameObject* points = ObjOf(m_effectScoredPoints))
    tw.Scale(points, {0, 0, 0}, kShrinkSeconds).SetEase(rv::Ease::OutElastic).SetOnComplete([this] {
      DisableScoreEffect();
    });
}

void ParticleShootManager::DisableScoreEffect() {
  if (rv::GameObject* points = ObjOf(m_effectScoredPoints)) points->SetActive(false);
  if (rv::GameObject* cheer = ObjOf(m_effectScoreTag)) cheer->SetActive(false);
}

// ---- flash, freeze-frame end, camera burst ------------------------------------------------------

void ParticleShootManager::StartFreezeFrame() {
  rv::GameObject* points = ObjOf(m_effectScoredPoints);
  // Without a points text there is nothing to carry the wait, so the time scale is reset at once.
  if (!points) {
    StopFreezeFrame();
    return;
  }
  // A timer of 0.05 s. A new basket may cancel it along with the other points tweens, but each
  // look that does so calls this method again afterwards.
  engine().tweens().Scale(points, points->transform().localScale(), kFreezeSeconds).SetOnComplete([this] {
    StopFreezeFrame();
  });
}

// Sets normal speed outright instead of restoring an earlier value.
void ParticleShootManager::StopFreezeFrame() { engine().time().timeScale = 1.f; }

void ParticleShootManager::ShowWhiteFlash() {
  if (!m_objWhiteFlash) return;
  m_objWhiteFlash->SetActive(true);
  // A previous flash's wait is left running: it may end this flash early.
  engine().tweens().Scale(m_objWhiteFlash, m_objWhiteFlash->transform().localScale(), kFlashSeconds).SetOnComplete([this] {
    DisableWhiteFlash();
  });
}

void ParticleShootManager::DisableWhiteFlash() {
  if (m_objWhiteFlash) m_objWhiteFlash->SetActive(false);
}

void ParticleShootManager::EnableCameraParticle() {
  ZAudioMgr* audio = ZAudioMgr::Instance();
  // The flag makes the clip loop, so it has to be stopped explicitly, in DisableCameraParticles.
  audio->PlaySFX(m_audioCamera, true);
  audio->PlaySFX(m_audioCrowd);
  if (!m_cameraParticles) return;
  rv::GameObject* obj = m_cameraParticles->gameObject();
  obj->SetActive(false);
  obj->SetActive(true);
  m_cameraParticles->Stop();
  m_cameraParticles->Play();
  rv::TweenSystem& tw = engine().tweens();
  // Drops the wait of a burst still running, so the new one gets its full 2 s: bursts at 0 s and
  // 1.5 s end together at 3.5 s, not at 2 s.
  tw.CancelAll(obj);
  tw.Scale(obj, obj->transform().localScale(), kCameraBurstSeconds).SetOnComplete([this] { DisableCameraParticles(); });
}

void ParticleShootManager::DisableCameraParticles() {
  // The crowd cheer is not looped and is left to play out.
  ZAudioMgr::Instance()->StopSFX(m_audioCamera);
  DisableParticle(ParticleTypeEnum::CameraParticle);
}

// ---- every frame ------------------------------------------------------------------------------

void ParticleShootManager::Update() {
  const RunReport* report = RunReport::Current();
  if (!m_chargedParticle || !report || report->GetCurrentMode() != kStepBackMode) return;
  StepBackShooter* mode = StepBackShooter::Live();
  // With no ball held the glow keeps its last position; this method moves it but neither starts
  // nor stops it.
  if (!mode || !mode->HeldBall() || !mode->SpawnPoint()) return;
  // Follows the spawn point, not the ball: a spawn point at y -60 puts the glow at -65.
  m_chargedParticle->gameObject()->transform().SetPosition(mode->SpawnPoint()->transform().position() -
                                                           kStepBackGlowOffset);
}
