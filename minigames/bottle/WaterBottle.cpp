/*
 * Carries a throw through its states: Flip releases the body, a collision with a platform further
 * on moves the state to kTouched, and from then on Update runs Settle each frame. Settle picks the
 * spin and angle limits by mode and calls Land or ReverseLand, which check the bounds against
 * m_lastTouched and then score. Scoring goes through Reset, which brings the bottle back to rest.
 * The losing paths call Die on the report, and most of them also set kDead, which ends the settle
 * tests.
 */
#include "minigames/bottle/WaterBottle.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneSlot.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/TweenSystem.h"
#include "foundation/ZAudioMgr.h"
#include "minigames/bottle/FidgetSpinnerPlatform.h"
#include "minigames/bottle/PlatformObject.h"
#include "minigames/crowd/PlayScale.h"
#include "shell/RunReport.h"

namespace {
// Upright within `limit` degrees of 0 (the angle read in 0..360).
bool Upright(float a, float limit) { return a < limit || a > 360.f - limit; }
// Both ends are excluded and the direction of spin does not matter.
bool Within(float w, float limit) { return -limit < w && w < limit; }
}  // namespace

WaterBottle* WaterBottle::Instance() { return rv::SceneSlot<WaterBottle>::Get(); }

void WaterBottle::Awake() { rv::SceneSlot<WaterBottle>::Set(this); }

void WaterBottle::OnDestroy() {
  if (Instance() == this) rv::SceneSlot<WaterBottle>::Set(nullptr);
}

// A report assigned to the bottle wins over the current one.
RunReport* WaterBottle::report() const { return m_report ? m_report : RunReport::Current(); }

// Without a report the mode is -1, which matches no variant.
int32_t WaterBottle::Mode() const {
  RunReport* r = report();
  return r ? r->GetCurrentMode() : -1;
}

rv::Rigidbody2D* WaterBottle::Body() const { return gameObject()->GetComponent<rv::Rigidbody2D>(); }

void WaterBottle::Flip() {
  isFlipped = kFlipped;
  if (rv::Rigidbody2D* body = Body()) body->SetBodyType(rv::BodyType::Dynamic);
  if (auto* box = gameObject()->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  // The call is tied to the object, so CancelAll on the bottle drops it as well.
  engine().tweens().DelayedCall(kCollidersOffSeconds, [this] { EnableColliders(); }, gameObject());
}

void WaterBottle::EnableColliders() {
  if (auto* box = gameObject()->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(true);
}

void WaterBottle::SetGravity(float gravityValue) {
  rv::Rigidbody2D* body = Body();
  if (!body) return;
  body->SetGravityScale(gravityValue);
  body->SetAngularDrag(gravityValue == 8.f ? 1.0f : 0.4f);
}

void WaterBottle::SetAngularDrag(float value) {
  if (rv::Rigidbody2D* body = Body()) body->SetAngularDrag(value);
}

void WaterBottle::Reset() {
  // This also ends the sinking of a lava death and a turn to upright, which would otherwise go on
  // moving the resting bottle.
  engine().tweens().CancelAll(gameObject());
  // The cancelled tweens may include the call that gives the collider back after a throw.
  EnableColliders();
  rv::Rigidbody2D* body = Body();
  if (body) body->SetCenterOfMass(kCenterOfMass * PlayScale(transform()));
  if (m_audioDieBurn)
    if (ZAudioMgr* audio = ZAudioMgr::Existing()) audio->StopSFX(m_audioDieBurn);
  if (m_objectSmokeParticle) m_objectSmokeParticle->SetActive(false);
  burning_ = false;
  isFlipped = kResting;
  if (body) {
    // A kinematic body keeps its velocity, so both speeds are zeroed or the resting bottle would
    // drift.
    body->SetBodyType(rv::BodyType::Kinematic);
    body->SetVelocity({0.f, 0.f});
    body->SetAngularVelocity(0.f);
  }
  isFullFlip = false;
}

void WaterBottle::OnCollisionEnter2D(const rv::Collision2D& c) {
  RunReport* r = report();
  if (!r || !c.gameObject) return;
  rv::Rigidbody2D* body = Body();
  // In the lava variant a contact within 60 degrees of upright is straightened at once: 320 is
  // above 300, so it becomes 0. The small spin left is well inside the 100 that Settle allows.
  // This comes before the tag tests, so it applies to whatever is touched.
  if (Mode() == kModeLava && Upright(transform().localEulerAngles().z, 60.f)) {
    if (body) body->SetAngularVelocity(5.f);
    transform().SetLocalEulerAngles({0, 0, 0});
  }
  if (c.CompareTag("Die")) {
    r->Die();
    isFlipped = kDead;
    return;
  }
  if (c.CompareTag("Lava")) {
    DieInLava();
    return;
  }
  // Once a platform has been accepted the state is kTouched, so further contacts of the same throw
  // are not judged again.
  if (isFlipped != kFlipped) return;
  auto* platform = c.gameObject->GetComponent<PlatformObject>();
  if (!platform) return;
  const int32_t level = r->GetLevel();
  // At level 3 platform 4 is accepted, while platform 3 or a lower one loses.
  if (level < platform->currentNumber) {
    // A moving platform is halted so that it does not slide away under the settling bottle.
    if (platform->isMoving != 0) engine().tweens().CancelAll(platform->gameObject());
    m_lastTouched = platform->gameObject();
    isFlipped = kTouched;
    // Halving both speeds helps the bottle settle: a spin of 200 becomes 100.
    if (level < kNoDampLevel && body) {
      body->SetAngularVelocity(body->angularVelocity() * 0.5f);
      body->SetVelocity(body->velocity() * 0.5f);
    }
  } else {
    r->Die();
    rv::log::Debug("Flip 0");
  }
}

void WaterBottle::OnTriggerEnter2D(rv::Collider2D& other) {
  if (!other.gameObject()->CompareTag("Coin")) return;
  other.gameObject()->SetActive(false);
  if (RunReport* r = report()) r->AddCoins(1, true);
}

void WaterBottle::DieInLava() {
  if (RunReport* r = report()) r->Die();
  isFlipped = kDead;
  // Both the collision and the height test in Update can lead here, so the effects below are
  // guarded against starting twice.
  if (burning_) return;
  burning_ = true;
  if (m_audioDieBurn)
    if (ZAudioMgr* audio = ZAudioMgr::Existing()) audio->PlaySFX(m_audioDieBurn);
  const rv::Vec3 at = transform().localPosition();
  engine().tweens().MoveLocalY(gameObject(), at.y - kSinkDepth, kSinkSeconds);
  if (m_objectSmokeParticle) {
    // The smoke waits where the sink ends: a bottle at y 5 sinks to 3, and the smoke is put at 3.
    m_objectSmokeParticle->transform().SetLocalPosition({at.x, at.y - kSinkDepth, at.z});
    m_objectSmokeParticle->SetActive(true);
  }
}

bool WaterBottle::isNearLava() const {
  if (!m_objectDie) return false;
  auto* box = m_objectDie->GetComponent<rv::BoxCollider2D>();
  // Half the collider's height lifts the limit from the lava's centre to its top. With a half
  // height of 0.5, scale 1 and the lava at 0, the bottle burns at y 2.5 or below.
  const float half = box ? box->Bounds().size().y * 0.5f : 0.f;
  return transform().position().y <= m_objectDie->transform().position().y + half + kLavaReach * PlayScale(transform());
}

void WaterBottle::Update() {
  const int32_t mode = Mode();
  if (mode == kModeFullFlip) {
    const float world = transform().eulerAngles().z;
    // The flag latches when the bottle is within 30 degrees of upside down and holds until Reset,
    // so Settle can ask for it long after the turn.
    if (world >= 150.f && world <= 210.f) isFullFlip = true;
  }
  if (isFlipped == kTouched) Settle();
  if (mode == kModeLava && !burning_ && isNearLava()) DieInLava();
}

void WaterBottle::Settle() {
  rv::Rigidbody2D* body = Body();
  if (!body) return;
  const float w = body->angularVelocity();
  m_angularVelocity = w;
  const float a = transform().localEulerAngles().z;
  switch (Mode()) {
    case kModeStrict:
      // Land's result matters here: without the return, a landing just scored would reach the
      // general test below and score again in the same frame.
      if (Within(w, 5.f) && Upright(a, 10.f) && Land()) return;
      break;  // the general test follows
    case kModeLoose:
      if (Upright(a, 20.f)) Land();
      return;
    // Either end may be down: at 5 degrees the bottle stands, at 185 it rests on its cap, and at
    // 90 it goes on waiting.
    case kModeCap:
      if (!Within(w, 5.f)) return;
      if (Upright(a, 10.f))
        Land();
      else if (a > 170.f && a < 190.f)
        ReverseLand();
      return;
    case kModeSpin100:
      if (Within(w, 100.f) && Upright(a, 20.f)) Land();
      return;
    case kModeFullFlip:
      // The verdict waits until the bottle is almost still; then anything but a flip seen and an
      // angle within 1 degree of upright loses.
      if (!Within(w, 0.5f)) return;
      {
        const float world = transform().eulerAngles().z;
        if ((world <= 1.f || world >= 359.f) && isFullFlip) {
          Land();
        } else {
          if (RunReport* r = report()) r->Die();
          isFlipped = kDead;
        }
      }
      return;
    case kModeLava:
      if (Within(w, 100.f) && Upright(a, 10.f)) Land();
      return;
    default:
      break;
  }
  // The general test. The stricter spin limits by level are not used: 60 degrees per second
  // is what a person's landings are measured against on every level.
  if (Within(w, 60.f) && Upright(a, 20.f)) Land();
}

void WaterBottle::Score() {
  if (RunReport* r = report()) r->Score(1, true);
  if (WaterBottle* registered = Instance())
    registered->Reset();
  else
    Reset();
}

void WaterBottle::Stop() {
  if (rv::Rigidbody2D* body = Body()) {
    body->SetAngularVelocity(0.f);
    body->SetVelocity({0.f, 0.f});
  }
}

// False leaves the state at kTouched, so Settle tries again on the next frame.
bool WaterBottle::Land() {
  RunReport* r = report();
  if (!r || r->InResults() || !isWithinBounds()) return false;
  if (Mode() == kModeSpinner) {
    // The bottle becomes the shelf's child so that it is carried along as the spinner turns. The
    // bounds test above has ruled out a null m_lastTouched.
    gameObject()->SetParent(m_lastTouched);
    if (FidgetSpinnerPlatform* spinner = FidgetSpinnerPlatform::instance()) {
      // Compared before BottleLanded, which overwrites the stored name; in the other order every
      // landing would look like a return.
      if (spinner->GetCurrentPlatformName() == m_lastTouched->name()) {
        r->Die();
        isFlipped = kDead;
        return true;
      }
      spinner->BottleLanded(m_lastTouched->name(), r->GetScore() < 4);
    }
  }
  // Scoring has to precede the turn, because Reset cancels all tweens of the bottle and would take
  // this one too.
  Score();
  Stop();
  engine().tweens().RotateLocal(gameObject(), {0, 0, 0}, kTurnUprightSeconds);
  return true;
}

bool WaterBottle::ReverseLand() {
  RunReport* r = report();
  if (!r || r->InResults() || !isWithinBounds()) return false;
  Score();
  Stop();
  engine().tweens().RotateLocal(gameObject(), {0, 0, 180}, kTurnUprightSeconds);
  return true;
}

bool WaterBottle::isWithinBounds() const {
  if (!m_lastTouched) return false;
  const rv::Vec3 b = transform().position();
  // The reach starts from a box one scaled unit wide around the bottle and grows over the
  // platform's box colliders.
  const float half = 0.5f * PlayScale(transform());
  rv::Vec2 lo{b.x - half, b.y - half}, hi{b.x + half, b.y + half};
  for (const auto& c : m_lastTouched->components()) {
    const auto* box = dynamic_cast<const rv::BoxCollider2D*>(c.get());
    if (!box) continue;
    const rv::Bounds2D bb = box->Bounds();
    lo = {std::min(lo.x, bb.min.x), std::min(lo.y, bb.min.y)};
    hi = {std::max(hi.x, bb.max.x), std::max(hi.y, bb.max.y)};
  }
  // Half the merged width is measured from the platform's position. At scale 1, with a platform at
  // 0 and a collider from -1.5 to 1.5, a bottle at x 1.9 gives (2.4 + 1.5) / 2 = 1.95 and is
  // inside; at x 2 it gives 2 and is outside.
  const float e = (hi.x - lo.x) * 0.5f;
  const rv::Vec3 p = m_lastTouched->transform().position();
  return p.x - e < b.x && b.x < p.x + e && b.y > p.y;
}

void WaterBottle::GroundedRoutine() {
  // With one contact or none only a log line is written and no point is added.
  if (isGrounded > 1) {
    if (RunReport* r = report()) r->Die();
  } else {
    rv::log::Debug("Score");
  }
}
