/*
 * Moves the bird as a state machine: the state operations choose a state and its targets, and
 * Update turns that state into a body velocity each frame. A dive has no end of its own here;
 * touching a runner turns it into a climb, and the climb hands over to a level or drifting run at
 * m_maxFlight. Touch also passes points and deaths to m_report, while Die and Reset switch the
 * bird's body and circle off and on. Heights and turning points are compared in local units, and
 * velocities are scaled to the world on their way to the body.
 */
#include "minigames/crowd/KpCharacter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZObjectMgr.h"
#include "minigames/crowd/KpEnemy.h"
#include "minigames/crowd/PlayScale.h"
#include "shell/RunReport.h"

namespace {
constexpr int32_t kCoinFlip = 100;      // draws of [0, 100)
constexpr int32_t kDownBelow = 50;      // Run: a draw at or below it heads down
constexpr int32_t kClimbRunAbove = 50;  // SwoopUp: a draw above it runs on
constexpr int32_t kClimbHighAbove = 30; // SwoopUp: a draw above it climbs high
constexpr float kHighBand = 2.f, kLowBand = 3.f;  // units under the top / above the bottom
constexpr float kVariant1Ceiling = 6.f;           // units: variant 1's highest climb
constexpr float kResetClimb = 4.f;                // units: SwoopUpReset's climb
constexpr float kResetHeight = 3.f;               // units: where Reset flies to
constexpr float kSuccessMaxSpeed = 2.f;
constexpr float kVariant1SpeedShare = 0.8f;
constexpr int32_t kRunOnLevel = 4;  // from this level a climb may run on with vertical drift
}  // namespace

void KpCharacter::Awake() {
  body_ = gameObject()->GetComponent<rv::Rigidbody2D>();
  circle_ = gameObject()->GetComponent<rv::CircleCollider2D>();
}

void KpCharacter::Start() {
  m_moveDirection = 1.f;
  m_moveDirectionVertical = -1.f;
  instance = this;
  m_nextState = KPCHAR_STATES::RUN;
  m_hasSpawned = false;
  // Seeds the value Touch reads, in case a contact comes before the first FixedUpdate.
  stepX_ = transform().position().x;
  if (!m_poopTemplate.empty()) ZObjectMgr::Instance()->AddNewObject(m_poopTemplate, kPoopPool, m_rootPoop);
}

// Keeps the x from before the physics step, because by the time a contact is reported the solver
// may have moved the bird.
void KpCharacter::FixedUpdate() { stepX_ = transform().position().x; }

void KpCharacter::OnDestroy() {
  // Clears the slot if it still names this bird, so one that has registered since keeps its place.
  if (instance.get() == this) instance = nullptr;
}

// Without a report the level is 0 and the run counts as neither starting nor over, so the bird
// still flies on its own.
int32_t KpCharacter::Level() const { return m_report ? m_report->GetLevel() : 0; }
bool KpCharacter::RunOver() const { return m_report && m_report->InResults(); }
bool KpCharacter::RunStartingOrOver() const {
  return m_report && (m_report->InResults() || m_report->State() == GAME_STATE::START);
}

void KpCharacter::Swoosh() const {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioSwoosh);
}

// Sets rotation and scale together; a negative xSign mirrors the picture. While the bird runs,
// HorizontalRun rewrites the scale every frame, so the sign given here lasts for the dives and
// climbs.
void KpCharacter::Face(float xSign, rv::Vec3 euler) {
  transform().SetLocalEulerAngles(euler);
  const float d = m_defaultScale;
  transform().SetLocalScale({xSign * d, d, d});
}

// Takes play units per second and multiplies by PlayScale, so callers must not scale beforehand.
void KpCharacter::SetVelocity(rv::Vec2 v) {
  if (body_) body_->SetVelocity(v * PlayScale(transform()));
}

// Clears what is left of the last burst and moves the emitter before playing it. The object is
// activated too, since Reset hides the hit burst. With no `at` it plays where it stands.
void KpCharacter::Burst(rv::ParticleEmitter* burst, rv::GameObject* at) const {
  if (!burst) return;
  burst->Clear();
  if (at) burst->transform().SetPosition(at->transform().position());
  burst->gameObject()->SetActive(true);
  burst->Play();
}

// ---- every frame ----------------------------------------------------------------------------

void KpCharacter::Update() {
  const float y = transform().localPosition().y;
  switch (m_currentState) {
    case KPCHAR_STATES::RUN:
    case KPCHAR_STATES::RUNSTRAIGHT:
    case KPCHAR_STATES::SUCCESS:
      HorizontalRun();
      Bounce();
      break;
    case KPCHAR_STATES::SWOOP:
      // m_swoopSpeed is negative, so this goes down and the climb below negates it to go up.
      SetVelocity({0.f, m_swoopSpeed});
      break;
    case KPCHAR_STATES::SWOOPUP:
      SetVelocity({0.f, -m_swoopSpeed});
      if (y > m_maxFlight) {
        // Both calls leave SWOOPUP, so this happens once per climb. Below kRunOnLevel the bird
        // flies level whatever SwoopUp drew.
        if (Level() >= kRunOnLevel && m_nextState == KPCHAR_STATES::RUN) Run(m_maxSpeed);
        else RunStraight(m_maxSpeed);
      }
      break;
    case KPCHAR_STATES::POOPRUN:
      // The direction doubles as the "still travelling" flag. Once the target is passed it becomes
      // 0, and the bird stays in POOPRUN at rest until another operation is called. The stop can
      // overshoot by up to a frame's travel.
      if (m_moveDirectionVertical > 0.f) {
        SetVelocity({0.f, kPoopRunSpeed});
        if (y > m_targetVertical) {
          m_moveDirectionVertical = 0.f;
          Swoosh();
          SetVelocity({0.f, 0.f});
        }
      } else if (m_moveDirectionVertical < 0.f) {
        SetVelocity({0.f, -kPoopRunSpeed});
        if (y < m_targetVertical) {
          m_moveDirectionVertical = 0.f;
          Swoosh();
          SetVelocity({0.f, 0.f});
        }
      }
      break;
    case KPCHAR_STATES::IDLE:
    case KPCHAR_STATES::STEADY:
    case KPCHAR_STATES::DIE:
      break;
  }
}

void KpCharacter::HorizontalRun() {
  const bool left = m_moveDirection == 1.f;
  const float f = m_speedMultiplier;
  SetVelocity({(left ? -m_moveSpeed : m_moveSpeed) * f, m_moveSpeedVertical * m_moveDirectionVertical * f});
  const float d = m_defaultScale;
  transform().SetLocalScale({left ? -d : d, d, d});
  const float x = transform().localPosition().x;
  // Tests just the edge the bird is heading for. At x = -5.7 it turns right, and the next frame
  // looks for x > 5.6, so it can't flip back while still outside.
  if (left ? x < -kTurnX : x > kTurnX) {
    m_moveDirection = -m_moveDirection;
    Swoosh();
    if (m_currentMode == 1) {
      if (!m_hasSpawned && !RunStartingOrOver()) m_hasSpawned = true;
      // Ends any drift at the first turn in variant 1. If the bird is already in RUNSTRAIGHT, Fly
      // returns at once and the speed factor is kept.
      RunStraight(m_maxSpeed);
    }
  }
}

void KpCharacter::Bounce() {
  const float y = transform().localPosition().y;
  // Checks the direction as well as the height, so a bird still beyond the bound after a bounce
  // isn't turned again. With no drift neither branch applies.
  if (m_moveDirectionVertical > 0.f && y > kTopY) {
    m_moveDirectionVertical = -1.f;
    Swoosh();
  } else if (m_moveDirectionVertical < 0.f && y < kBottomY) {
    m_moveDirectionVertical = 1.f;
    Swoosh();
  }
}

// ---- state operations -----------------------------------------------------------------------

void KpCharacter::Fly(KPCHAR_STATES state, float maxSpeed, bool drift) {
  // Asking for the current state again changes nothing: neither speed nor drift is redrawn, and a
  // new maxSpeed waits for the next change of state.
  if (m_currentState == state) return;
  rv::Random& r = engine().random();
  Face(1.f, {0, 0, 0});
  m_speedMultiplier = r.Range(1.f, maxSpeed);
  // The draws 0 to 50 head down and 51 to 99 head up, 51 against 49 in 100.
  m_moveDirectionVertical = !drift ? 0.f : r.Range(0, kCoinFlip) <= kDownBelow ? -1.f : 1.f;
  m_currentState = state;
}

void KpCharacter::Run(float maxSpeed) { Fly(KPCHAR_STATES::RUN, maxSpeed, true); }
void KpCharacter::RunStraight(float maxSpeed) { Fly(KPCHAR_STATES::RUNSTRAIGHT, maxSpeed, false); }
void KpCharacter::Success() { Fly(KPCHAR_STATES::SUCCESS, kSuccessMaxSpeed, true); }

void KpCharacter::Swoop() {
  // A dead bird can't dive, and a dive under way isn't restarted, so its swoosh plays once.
  if (m_currentState == KPCHAR_STATES::SWOOP || m_currentState == KPCHAR_STATES::DIE) return;
  Swoosh();
  Face(1.f, {0, 0, -90});
  m_currentState = KPCHAR_STATES::SWOOP;
}

void KpCharacter::SwoopUp() {
  if (m_currentState == KPCHAR_STATES::SWOOPUP) return;
  rv::Random& rnd = engine().random();
  if (m_currentMode == 1) {
    m_maxFlight = rnd.Range(m_minSpawnRange, kVariant1Ceiling);
    m_nextState = KPCHAR_STATES::RUNSTRAIGHT;
  } else {
    // One draw decides both the next state and the height: 51 to 99 leads to a drifting run, 31 to
    // 50 to a high level flight and 0 to 30 to a low one. With a spawn range of 0 to 10, high
    // means 8 to 10 and low 0 to 3.
    const int32_t r = rnd.Range(0, kCoinFlip);
    if (r > kClimbRunAbove) {
      m_moveDirectionVertical = -1.f;
      m_nextState = KPCHAR_STATES::RUN;
    } else {
      m_nextState = KPCHAR_STATES::RUNSTRAIGHT;
      m_maxFlight = r > kClimbHighAbove ? rnd.Range(m_maxSpawnRange - kHighBand, m_maxSpawnRange)
                                        : rnd.Range(m_minSpawnRange, m_minSpawnRange + kLowBand);
    }
  }
  if (body_) body_->SetGravityScale(0.f);
  Swoosh();
  Face(1.f, {0, 0, 90});
  m_currentState = KPCHAR_STATES::SWOOPUP;
}

// Like SwoopUp but silent and without a draw: it climbs to a fixed height and then flies level.
void KpCharacter::SwoopUpReset() {
  if (m_currentState == KPCHAR_STATES::SWOOPUP) return;
  m_nextState = KPCHAR_STATES::RUNSTRAIGHT;
  m_maxFlight = kResetClimb;
  Face(1.f, {0, 0, 90});
  m_currentState = KPCHAR_STATES::SWOOPUP;
}

void KpCharacter::RandomSwoop() { Run(m_maxSpeed); }

void KpCharacter::PoopRun(float forceVertical) {
  float v = forceVertical;
  // An exact comparison works because kAnyHeight is a marker passed through unchanged, not a
  // computed height. At level 6 the draw runs from -1 to 8, at level 26 from -1 to 10.
  if (v == kAnyHeight) {
    const int32_t level = Level();
    const float top = level > 25 ? 10.f : level > 10 ? 9.f : level > 5 ? 8.f : 7.f;
    v = engine().random().Range(-1.f, top);
  }
  m_targetVertical = v;
  const float y = transform().localPosition().y;
  m_moveDirectionVertical = y < v ? 1.f : -1.f;
  m_currentState = KPCHAR_STATES::POOPRUN;
}

void KpCharacter::Poop() {
  if (m_currentState == KPCHAR_STATES::DIE || m_poopTemplate.empty()) return;
  rv::GameObject* poop = ZObjectMgr::Instance()->Spawn(m_poopTemplate);
  // With nothing to spawn there is no sound, and objectBall() still gives the previous dropping.
  if (!poop) return;
  const rv::Vec3 at = m_objectHairRoot ? m_objectHairRoot->transform().position() : transform().position();
  poop->transform().SetPosition(at);
  poop->SetActive(true);
  if (m_rootPoop) poop->SetParent(m_rootPoop);
  poop->transform().SetLocalEulerAngles({0, 0, 0});
  // A pooled dropping may come back as its last use left it, so its box, body type and speed are
  // set afresh.
  if (auto* box = poop->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(true);
  if (auto* body = poop->GetComponent<rv::Rigidbody2D>()) {
    body->SetBodyType(rv::BodyType::Dynamic);
    body->SetVelocity({0.f, 0.f});
  }
  // Placed once more after the change of parent and body, so that it starts at `at` whatever those
  // steps did to its position.
  poop->transform().SetPosition(at);
  poop->transform().SetLocalScale({kPoopScale, kPoopScale, kPoopScale});
  objectBall_ = poop;
  m_sfxPoopSpawn.PlaySFX();
}

void KpCharacter::PoopDie() { m_sfxPoopDie.PlaySFX(); }

// Undoes Die: the body becomes dynamic, the circle can touch again and the animation stops.
// PoopRun also moves the state out of DIE, without which Touch would ignore contacts.
void KpCharacter::Reset() {
  if (body_) body_->SetBodyType(rv::BodyType::Dynamic);
  PoopRun(kResetHeight);
  m_hasSpawned = false;
  if (circle_) circle_->SetEnabled(true);
  if (m_animator) m_animator->SetEnabled(false);
  if (m_objectParticle) m_objectParticle->gameObject()->SetActive(false);
}

void KpCharacter::Die() {
  // Lets a repeated call pass without a second burst. Disabling the circle then stops it making
  // further contacts.
  if (m_currentState == KPCHAR_STATES::DIE) return;
  if (body_) body_->SetBodyType(rv::BodyType::Kinematic);
  if (circle_) circle_->SetEnabled(false);
  m_currentState = KPCHAR_STATES::DIE;
  if (m_currentMode == 0 || m_currentMode == 2) {
    if (m_animator) m_animator->SetEnabled(true);
    if (m_objectParticleChar) m_objectParticleChar->Play();
  }
  if (m_objectParticleChar) {
    m_objectParticleChar->Clear();
    if (m_rootParticle) m_objectParticleChar->transform().SetPosition(m_rootParticle->transform().position());
    m_objectParticleChar->gameObject()->SetActive(true);
  }
}

// Depends on m_currentMode, so set the variant first: 1.5 becomes 1.2 in variant 1. The current
// flight keeps its factor until Fly next draws one.
void KpCharacter::SetMaxSpeed(float maxSpeed) {
  m_maxSpeed = m_currentMode == 1 ? kVariant1SpeedShare * maxSpeed : maxSpeed;
}

// Mirrors the picture without touching m_moveDirection, so a running bird gets its facing back
// from HorizontalRun at the next Update.
void KpCharacter::SetDirection(int32_t direction) {
  const float d = m_defaultScale;
  transform().SetLocalScale({d * static_cast<float>(direction), d, d});
}

void KpCharacter::SetSpawnRange(float minRange, float maxRange) {
  m_minSpawnRange = minRange;
  m_maxSpawnRange = maxRange;
}

void KpCharacter::AnimateDeathParticle(rv::GameObject* enemyObject) { Burst(m_objectParticle, enemyObject); }

// ---- contacts -------------------------------------------------------------------------------

void KpCharacter::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.gameObject) Touch(c.gameObject);
}

void KpCharacter::OnTriggerEnter2D(rv::Collider2D& other) { Touch(other.gameObject()); }

void KpCharacter::Touch(rv::GameObject* other) {
  // Contacts after the bird's death or in the results neither score nor report.
  if (m_currentState == KPCHAR_STATES::DIE || RunOver()) return;
  if (other->CompareTag("Die")) {
    if (m_report) m_report->Die();
    return;
  }
  if (!other->CompareTag("Enemy")) return;
  // Returns at once if the bird is already climbing, but the points and burst below still follow
  // for each new contact.
  SwoopUp();
  const KpEnemy* runner = other->GetComponentInParent<KpEnemy>();
  const float unit = PlayScale(transform());
  // Where the bird was when it touched: the contact's solve may already have pushed it aside.
  const float bx = stepX_ / unit;
  const float ex = other->transform().position().x / unit;
  const bool runnerLeft = runner && runner->m_moveDirection > 0.f;
  // The 2-point zone lies mostly on the side the runner comes from. For a runner at x = 2 moving
  // left it is 1.95 to 2.5, moving right 1.5 to 2.05. Without a KpEnemy the runner counts as
  // moving right.
  const bool behindHead = runnerLeft ? (bx > ex - kHeadshotAhead && bx < ex + kHeadshotBehind)
                                     : (bx > ex - kHeadshotBehind && bx < ex + kHeadshotAhead);
  if (m_report) m_report->Score(behindHead ? 2 : 1, true);
  Burst(m_objectParticle, m_rootParticle);
  m_hasSpawned = false;
}
