/*
 * Runs one pole from spawn to score. The set-up calls choose colour, trigger place, kind and gap,
 * and the setters of the sliding, closing and bobbing kinds also clear isActivate, so that
 * Activate can start the matching motion once. Motions are tweens on two levels: the pole moves in
 * world y and the pipes in local y, and each level has to be cancelled on its own. Score marks the
 * pole as hit, lights the markers and stops the pipes. The tuning is looked up from the current
 * run report whenever it is needed.
 */
#include "arcade/PoleObject.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ModePosition.h"
#include "shell/RunReport.h"

namespace {
constexpr float kMarkerSeconds = 0.2f;
constexpr float kScoreParticleSpeed = 50.f;
constexpr int kScoreParticlesMin = 15, kScoreParticlesMax = 20;      // [min, max)
constexpr float kSuccessParticleSpeed = 100.f;
constexpr int kSuccessParticlesMin = 55, kSuccessParticlesMax = 80;  // [min, max)
// The closing gap: how far it first opens (local units) and how long it takes to close.
constexpr float kCloseOpenFlappy = 0.5f, kCloseSecondsFlappy = 3.5f;
constexpr float kCloseOpenOther = 0.3f, kCloseSecondsOther = 2.7f;
constexpr float kCloseInSecondsMin = 2.f, kCloseInSecondsMax = 2.8f;
constexpr float kCloseInMin = 0.3f, kCloseInMax = 0.5f;

PoleObject::Tuning CurrentTuning() {
  const RunReport* r = RunReport::Current();
  // Without a run report neither tuning applies: Spawn then leaves the trigger where it is, and
  // ForceClose uses its non-flappy values.
  return r ? PoleObject::TuningOf(r->GetCurrentMode()) : PoleObject::Tuning::None;
}

void Tint(rv::GameObject* obj, rv::Color c) {
  if (!obj) return;
  if (auto* r = obj->GetComponent<rv::SpriteRenderer>()) r->color = c;
}

void TintTree(rv::GameObject* obj, rv::Color c) {
  if (!obj) return;
  Tint(obj, c);
  // Only direct children are tinted; deeper descendants keep their colour.
  for (rv::GameObject* ch : obj->children()) Tint(ch, c);
}
}  // namespace

PoleObject::Tuning PoleObject::TuningOf(int32_t modePosition) {
  // The one-pixel mode plays the flappy run's rules.
  if (modePosition == rv::game::kFlappyRun || modePosition == rv::game::kOnePixel) return Tuning::Flappy;
  return modePosition == rv::game::kFlapAndLand ? Tuning::Level : Tuning::None;
}

void PoleObject::Reset() {
  isHit = false;
  for (rv::GameObject* m : {m_objectScore1, m_objectScore2, m_objectScore3, m_objectScore4}) Tint(m, rv::Color::White());
}

void PoleObject::SetPipeColor(int32_t index) {
  if (m_listColorMaterials.empty()) return;
  const auto n = static_cast<int32_t>(m_listColorMaterials.size());
  // The double modulo also wraps negative indexes: -1 with 3 colours gives -1, then 2, and stays
  // 2.
  const rv::Color c = m_listColorMaterials[static_cast<size_t>(((index % n) + n) % n)];
  for (rv::GameObject* p : {m_topPipeObject, m_bottomPipeObject, m_topPipeObject2, m_bottomPipeObject2}) TintTree(p, c);
}

void PoleObject::Spawn(int32_t tuningDifficulty, int32_t currentIndex) {
  m_tuningDifficulty = tuningDifficulty;
  m_currentIndex = currentIndex;
  if (m_textMultiplier) m_textMultiplier->text.clear();
  // Draws of 61 to 99 show the coin, 39 in 100. The draw comes before the pointer test, so a pole
  // without a coin uses up a random number as well.
  if (engine().random().Range(0, 100) >= kCoinDraw && m_objectCoin) {
    m_objectCoin->SetActive(true);
    m_objectCoin->transform().SetLocalPosition(kCoinPosition);
  }
  if (m_objectActivationChecker) {
    const Tuning t = CurrentTuning();
    // Set on every spawn because MoveFixedAnimPole shifts the trigger in the flappy tuning, and a
    // reused pole would keep the shifted place.
    if (t == Tuning::Flappy) m_objectActivationChecker->transform().SetLocalPosition({kTriggerXFlappy, 0, 0});
    if (t == Tuning::Level) m_objectActivationChecker->transform().SetLocalPosition({kTriggerXLevel, 0, 0});
  }
  if (m_topPipeObject2) m_topPipeObject2->SetActive(false);
  if (m_bottomPipeObject2) m_bottomPipeObject2->SetActive(false);
}

// Offsets count from the stored base positions, not the current ones, so repeated calls do not add
// up. With 0.24 for both, the opening is 0.48 wider than at the base.
void PoleObject::SetPipeHeights(float topY, float bottomY) {
  if (m_topPipeObject) m_topPipeObject->transform().SetLocalPosition(m_topPipePosition + rv::Vec3{0, topY, 0});
  if (m_bottomPipeObject)
    m_bottomPipeObject->transform().SetLocalPosition(m_bottomPipePosition - rv::Vec3{0, bottomY, 0});
}

void PoleObject::Tuning_SetGapDistance(float gapDistance) {
  rv::TweenSystem& tw = engine().tweens();
  // A pipe tween still running would overwrite the heights set below.
  tw.CancelAll(m_bottomPipeObject);
  tw.CancelAll(m_topPipeObject);
  m_gapDistanceTuning = gapDistance;
  SetPipeHeights(gapDistance, gapDistance);
}

// Leaves isActivate as it is, since Activate has no motion for this kind.
void PoleObject::Behavior_GapFixed() { m_poleType = POLE_STATE::GAPFIXED; }
void PoleObject::Behavior_GapMoving() {
  isActivate = false;
  m_poleType = POLE_STATE::GAPMOVING;
}
void PoleObject::Behavior_GapClosing() {
  isActivate = false;
  m_poleType = POLE_STATE::GAPCLOSING;
}
void PoleObject::Behavior_GapChangePos() { m_poleType = POLE_STATE::GAPCHANGEPOS; }
void PoleObject::Behavior_Chomping() { m_poleType = POLE_STATE::GAPCHOMPING; }
void PoleObject::Behavior_GapFixedAnim() {
  isActivate = false;
  m_poleType = POLE_STATE::GAPFIXEDANIM;
}

void PoleObject::Activate() {
  if (isActivate) return;
  isActivate = true;
  rv::log::Debug("Activate");
  switch (m_poleType) {
    case POLE_STATE::GAPMOVING: Slide(); break;
    case POLE_STATE::GAPCLOSING: ForceClose(); break;
    case POLE_STATE::GAPFIXEDANIM: MoveFixedAnimPole(); break;
    default: break;
  }
}

void PoleObject::Slide() {
  rv::Transform& t = transform();
  const rv::Vec3 p = t.position();
  const float y0 = p.y;
  // The pole jumps first and then travels back to y0: from 100 it drops to 50 and swings between
  // 50 and 100, from 80 it rises to 130.
  t.SetPosition({p.x, y0 > kMiddleHeight ? y0 - kSlideDistance : y0 + kSlideDistance, p.z});
  engine().tweens().MoveY(gameObject(), y0, kSlideSeconds).SetLoopPingPong();
  const float g = m_gapDistanceTuning + kSlideExtraGap;
  SetPipeHeights(g, g);
}

void PoleObject::ForceClose() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(m_bottomPipeObject);
  tw.CancelAll(m_topPipeObject);
  const bool flappy = CurrentTuning() == Tuning::Flappy;
  const float d = flappy ? kCloseOpenFlappy : kCloseOpenOther;
  const float seconds = flappy ? kCloseSecondsFlappy : kCloseSecondsOther;
  // With a gap tuning of 0.24 the pipes jump to 0.74 from their bases in the flappy tuning and to
  // 0.54 otherwise. The closing targets are fixed local heights, whatever the gap was.
  SetPipeHeights(d + m_gapDistanceTuning, d + m_gapDistanceTuning);
  tw.MoveLocalY(m_topPipeObject, kClosedTopY, seconds);
  tw.MoveLocalY(m_bottomPipeObject, kClosedBottomY, seconds);
}

void PoleObject::MoveFixedAnimPole() {
  rv::Transform& t = transform();
  const rv::Vec3 p = t.position();
  const float y0 = p.y;
  t.SetPosition({p.x, y0 > kMiddleHeight ? y0 - kBobDistance : y0 + kBobDistance, p.z});
  // Unlike Slide this runs once without a loop: a pole at 100 drops to 85 and is back at 100 after
  // 0.7 seconds.
  engine().tweens().MoveY(gameObject(), y0, kBobSeconds);
  if (CurrentTuning() == Tuning::Flappy && m_objectActivationChecker)
    m_objectActivationChecker->transform().SetLocalPosition({kTriggerXLevel, 0, 0});
}

void PoleObject::Score() {
  isHit = true;
  rv::TweenSystem& tw = engine().tweens();
  for (rv::GameObject* m : {m_objectScore1, m_objectScore2, m_objectScore3, m_objectScore4})
    if (m) tw.ColorTo(m, m_colorScore, kMarkerSeconds);
  if (const RunReport* r = RunReport::Current()) {
    rv::Random& rnd = engine().random();
    auto burst = [&rnd](rv::ParticleEmitter* ps, rv::GameObject* at) {
      if (!ps || !at) return;
      // The emitters come from the run report, not from this pole, so each burst first brings them
      // to this pole's markers.
      ps->gameObject()->transform().SetPosition(at->transform().position());
      ps->gameObject()->SetActive(true);
      // Set for each burst because EmitSuccess leaves the same emitters at its higher speed.
      ps->settings().startSpeed = {kScoreParticleSpeed, kScoreParticleSpeed};
      ps->Emit(rnd.Range(kScoreParticlesMin, kScoreParticlesMax));
    };
    burst(r->ScoreParticle(0), m_objectScore1);
    burst(r->ScoreParticle(1), m_objectScore2);
  }
  // The pipes' old motion has to end before CloseFromCurrentPos gives them new tweens. The pole's
  // own tween is left running, so a sliding pole goes on sliding after it has scored.
  tw.CancelAll(m_topPipeObject);
  tw.CancelAll(m_bottomPipeObject);
  if (CurrentTuning() == Tuning::Flappy) CloseFromCurrentPos();
}

void PoleObject::CancelAnims() {
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(m_topPipeObject);
  tw.CancelAll(m_bottomPipeObject);
  tw.CancelAll(gameObject());
}

// Cancels nothing itself, so the caller must first stop tweens already running on the pipes, as
// Score does.
void PoleObject::CloseFromCurrentPos() {
  rv::TweenSystem& tw = engine().tweens();
  tw.MoveLocalY(m_topPipeObject, kClosedTopY, kCloseSeconds);
  tw.MoveLocalY(m_bottomPipeObject, kClosedBottomY, kCloseSeconds);
}

void PoleObject::CloseIn() {
  rv::TweenSystem& tw = engine().tweens();
  // The pole's own tween goes too, so it stands still while the pipes move.
  tw.CancelAll(gameObject());
  tw.CancelAll(m_bottomPipeObject);
  tw.CancelAll(m_topPipeObject);
  rv::Random& rnd = engine().random();
  const float seconds = rnd.Range(kCloseInSecondsMin, kCloseInSecondsMax);
  const float a = rnd.Range(kCloseInMin, kCloseInMax);
  // One distance and one duration serve both pipes. For a = 0.4 the upper pipe ends 0.4 below its
  // base, and the lower, by subtracting a negative offset, 0.4 above its own.
  if (m_topPipeObject) tw.MoveLocal(m_topPipeObject, m_topPipePosition + rv::Vec3{0, -a, 0}, seconds);
  if (m_bottomPipeObject) tw.MoveLocal(m_bottomPipeObject, m_bottomPipePosition - rv::Vec3{0, -a, 0}, seconds);
}

void PoleObject::EmitSuccess() {
  const RunReport* r = RunReport::Current();
  if (!r) return;
  rv::Random& rnd = engine().random();
  // The emitters are neither moved nor switched on here; Score does both, so a burst comes from
  // where they last stood.
  for (rv::ParticleEmitter* ps : {r->ScoreParticle(0), r->ScoreParticle(1)}) {
    if (!ps) continue;
    ps->settings().startSpeed = {kSuccessParticleSpeed, kSuccessParticleSpeed};
    ps->Emit(rnd.Range(kSuccessParticlesMin, kSuccessParticlesMax));
  }
}

void PoleObject::SpawnSubs(int32_t count) {
  (void)count;
  // Spawn hides this pair again when the pole is reused.
  if (m_topPipeObject2) m_topPipeObject2->SetActive(true);
  if (m_bottomPipeObject2) m_bottomPipeObject2->SetActive(true);
}
