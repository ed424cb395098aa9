/*
 * Drives one runner of the crowd. While the state is RUN or RUNFAST, Update turns direction, speed
 * and scale into a body velocity each frame, and at the edge it either turns the runner or ends
 * the run through m_report. A dropping's contact comes in by the collision or the trigger
 * callback; both lead to Stick, which calls Die and hangs the dropping on the runner. Reset undoes
 * what Die changed, so the same object can run again.
 */
#include "minigames/crowd/KpEnemy.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "foundation/ZAudioMgr.h"
#include "minigames/crowd/CrowdChants.h"
#include "minigames/crowd/PlayScale.h"
#include "shell/RunReport.h"

namespace {
void Show(rv::GameObject* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

// Must run before Reset or Die: both skip the box and body steps without a word while these
// pointers are null.
void KpEnemy::Awake() {
  body_ = gameObject()->GetComponent<rv::Rigidbody2D>();
  box_ = gameObject()->GetComponent<rv::BoxCollider2D>();
}

void KpEnemy::Start() { m_currentState = KPENEMY_STATES::RUN; }

bool KpEnemy::RunOver() const { return m_report && m_report->InResults(); }

// With the fallback, scaling and mirroring act on the whole runner, its child objects included.
rv::GameObject* KpEnemy::Picture() const { return m_objectPicture ? m_objectPicture : gameObject(); }

void KpEnemy::Update() {
  if (m_currentState != KPENEMY_STATES::RUN && m_currentState != KPENEMY_STATES::RUNFAST) return;
  // An exact comparison is enough: the direction comes from an integer and is only ever negated.
  // Values other than 1 count as right.
  const bool left = m_moveDirection == 1.f;
  const float s = m_currentScale;
  rv::Vec2 v{(left ? -1.f : 1.f) * m_moveSpeed * m_moveSpeedMultiplier, m_moveSpeedMultiplierVertical};
  Picture()->transform().SetLocalScale({left ? s : -s, s, s});
  // The sign follows the picture's. Under a mirrored parent the two negatives cancel, so the text
  // still reads forwards.
  if (m_textChant)
    m_textChant->transform().SetLocalScale({left ? kChantScale : -kChantScale, kChantScale, kChantScale});

  const rv::Vec3 at = transform().localPosition();
  // Only the edge ahead is tested. After a turn at -5.7 the runner heads right and is compared
  // with +5.6, so it does not flip back on the next frame.
  const bool pastEdge = left ? at.x < -kTurnX : at.x > kTurnX;
  if (pastEdge && !RunOver()) {
    if (m_currentMode > kLastEscapeVariant) {
      // The velocity above was worked out with the old direction, so the turn takes effect on the
      // next frame.
      m_moveDirection = -m_moveDirection;
    } else if ((left ? at.x < -kEscapeX : at.x > kEscapeX) && m_report) {
      m_report->Die();  // the keeper ignores the repeats of the frames that follow
    }
  }
  if (at.y > kTopY || at.y <= kBottomY) v.y = 0.f;
  // Speeds are in play units and the body wants world units: under a parent scaled to 0.5, 2
  // units/s become 1.
  if (body_) body_->SetVelocity(v * PlayScale(transform()));
}

void KpEnemy::Reset(int32_t direction, float speed, float verticalSpeed, bool deleteHair) {
  m_moveSpeedMultiplier = speed;
  m_moveDirection = static_cast<float>(direction);
  m_moveSpeedMultiplierVertical = verticalSpeed;
  m_currentState = KPENEMY_STATES::RUN;
  // Die lets the body rotate, so the tilt has to be cleared before rotation is frozen again below.
  transform().SetLocalEulerAngles({0, 0, 0});
  if (box_) box_->SetTrigger(false);
  if (body_) {
    body_->SetFreezeRotation(true);
    body_->SetGravityScale(0.f);
    body_->SetAngularVelocity(0.f);
  }
  if (m_textChant) m_textChant->gameObject()->SetActive(true);
  if (deleteHair && m_objectHair) {
    m_objectHair->SetActive(false);
    m_objectHair = nullptr;
    ballObject = nullptr;
  }
}

void KpEnemy::RunFast() { m_currentState = KPENEMY_STATES::RUNFAST; }

void KpEnemy::Die() {
  // Keeps the sound to one per death when several droppings hit the same runner.
  if (m_currentState == KPENEMY_STATES::DIE) return;
  if (box_) box_->SetTrigger(true);
  if (body_) body_->SetFreezeRotation(false);
  m_currentState = KPENEMY_STATES::DIE;
  if (m_textChant) m_textChant->gameObject()->SetActive(false);
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioDie);
}

void KpEnemy::Stick(rv::GameObject* dropping) {
  // Once the results are up, hits no longer count and the dropping is left alone.
  if (RunOver()) return;
  Die();
  m_objectHair = dropping;
  ballObject = dropping;
  dropping->SetParent(gameObject());
  // Without its box the stuck dropping can't touch the other runners it is carried past.
  if (auto* box = dropping->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* body = dropping->GetComponent<rv::Rigidbody2D>()) {
    body->SetBodyType(rv::BodyType::Kinematic);
    // A kinematic body keeps its velocity: stopped, it rides on the runner as its child.
    body->SetVelocity({0.f, 0.f});
    body->SetAngularVelocity(0.f);
  }
}

void KpEnemy::OnCollisionEnter2D(const rv::Collision2D& c) {
  if (c.gameObject && c.CompareTag("Player")) Stick(c.gameObject);
}

// Needed beside the collision callback because Die turns the box into a trigger, and contacts with
// a trigger arrive here.
void KpEnemy::OnTriggerEnter2D(rv::Collider2D& other) {
  if (other.gameObject()->CompareTag("Player")) Stick(other.gameObject());
}

void KpEnemy::SetAnimState(int32_t state) {
  const auto props = [this](bool umbrella, bool skateboard, bool placard, bool bird) {
    Show(m_objectUmbrella, umbrella);
    Show(m_objectSkateboard, skateboard);
    Show(m_objectPlackard, placard);
    Show(m_objectBird, bird);
  };
  switch (static_cast<KPENEMY_ANIM_STATES>(state)) {
    case KPENEMY_ANIM_STATES::RUNNING: props(false, false, false, false); break;
    case KPENEMY_ANIM_STATES::SKATEBOARD: props(false, true, false, false); break;
    case KPENEMY_ANIM_STATES::UMBRELLA: props(false, false, true, false); break;  // carries the placard
    case KPENEMY_ANIM_STATES::BIRD: props(false, false, false, true); break;
    case KPENEMY_ANIM_STATES::SKATEBOARD_UMBRELLA:  // the placard and bird props stay as they are
      Show(m_objectUmbrella, true);
      Show(m_objectSkateboard, true);
      break;
    case KPENEMY_ANIM_STATES::PLACKARD:
    case KPENEMY_ANIM_STATES::BOSS:
    default:
      break;
  }
}

void KpEnemy::SetPlackard(bool visible) { Show(m_objectPlackard, visible); }

// Hiding the bird does not bring the skateboard back.
void KpEnemy::SetGriphon(bool visible) {
  Show(m_objectBird, visible);
  if (visible) Show(m_objectSkateboard, false);
}

void KpEnemy::SetMinMaxScale(float minScale, float maxScale) {
  const float s = engine().random().Range(minScale, maxScale);
  Picture()->transform().SetLocalScale({s, s, s});
  // Update rewrites the picture's scale from this value each frame; without it the new size would
  // be lost at once.
  m_currentScale = s;
}

void KpEnemy::SetChant(int32_t currentbird) {
  // The draw is made even for a team without chants, so each call advances the shared random
  // sequence.
  const int32_t a = engine().random().Range(0, crowdchants::kDraws);
  const std::string_view chant = crowdchants::Runner(currentbird, a);
  if (!chant.empty() && m_textChant) m_textChant->SetText(chant);
}
