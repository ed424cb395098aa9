/*
 * Runs the arrow game: waves of birds cross in lanes, the player draws a bow by dragging, and the
 * run ends once the keeper reports results. Update advances the state from BANNER to PLAY to
 * RESULTS, then handles birds, arrows, aim and score in that order. Birds, arrows and pop-ups are
 * taken from fixed lists and reused, with an object's active flag telling whether it is in use.
 * Game logic works in play units relative to m_rootWorld, and PlayOf, SetPlay, PlayPoint and
 * ScreenPoint convert at the edges. While open, the screen holds the camera, the gravity and the
 * lower canvases, and OnClosed gives them back.
 */
#include "minigames/arrows/ArrowGameScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZButton.h"
#include "minigames/crowd/Bird.h"
#include "minigames/crowd/CrowdChants.h"

namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kPopupRise = 1.2f;        // play units
constexpr float kPopupSeconds = 0.8f;
constexpr float kPopupEdge = 3.2f;        // play units: a pop-up's middle stays this far in
constexpr float kBubbleCharWidth = 0.145f;  // play units per letter of a chant
constexpr float kBubblePad = 0.45f;
constexpr float kBubbleHeight = 0.5f;
constexpr float kFinishFlashSeconds = 0.25f;
constexpr rv::Color kFinishColor{1.f, 0.25f, 0.3f, 0.8f};
constexpr rv::Color kFinishFlash{1.f, 0.9f, 0.2f, 1.f};
constexpr int kHitFeathers = 8, kKillFeathers = 22;
// The bot presses here (screen pixels of the reference screen), clear of the frame's buttons.
constexpr rv::Vec2 kBotPress{360.f, 760.f};
constexpr float kBotSettle = 3.f;         // pixels: the drag is where the bot wants it
}  // namespace

ArrowGameScene::ArrowGameScene() {
  m_gameName = "arrows";
  hiddenCanvases_.reserve(kScreensBelow);
}

void ArrowGameScene::Awake() { instance = this; }

void ArrowGameScene::OnDestroy() {
  MiniGameScene::OnDestroy();
  // A newer scene may have put itself in instance already, so only the scene's own entry is
  // cleared.
  if (instance == this) instance = nullptr;
}

// ---- opening and closing ----------------------------------------------------------------

void ArrowGameScene::OnOpened() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->SetEnabled(true);
  // The guard keeps a second opening without a close between from saving the arrows' own gravity
  // as the court's, which OnClosed would then restore.
  if (!worldTaken_) {
    // The court's camera steps aside for this screen's; the arrows' gravity holds meanwhile.
    courtCamera_ = rv::Camera::main();
    // If this screen's camera is already the main one there is nothing to step aside, and null
    // keeps it from being switched off here or on again in OnClosed.
    if (courtCamera_ == m_camera) courtCamera_ = nullptr;
    if (courtCamera_) courtCamera_->SetEnabled(false);
    hiddenCanvases_.clear();
    courtGravity_ = engine().physics().gravity();
    engine().physics().SetGravity({0.f, -arrowaim::kGravity * kPlayScale});
    worldTaken_ = true;
  }
  CoverLowerScreens();
  if (m_rootWorld) m_rootWorld->SetActive(true);
  if (m_camera) m_camera->SetEnabled(true);
  ShowHintIfNew();
  StartRun();
}

void ArrowGameScene::OnClosed() {
  m_aiming = false;
  PutAllAway();
  if (m_rootWorld) m_rootWorld->SetActive(false);
  if (worldTaken_) {
    if (courtCamera_) courtCamera_->SetEnabled(true);
    courtCamera_ = nullptr;
    for (rv::Canvas* c : hiddenCanvases_) c->SetEnabled(true);
    hiddenCanvases_.clear();
    engine().physics().SetGravity(courtGravity_);
    worldTaken_ = false;
  }
}

void ArrowGameScene::CoverLowerScreens() {
  // The screens drawn under this one would cover the play, which is drawn under every screen:
  // they step aside while it is up (their objects stay as they are), also one shown later.
  const rv::Canvas* own = gameObject()->GetComponent<rv::Canvas>();
  if (!own) return;
  // Each pass switches off one lower root canvas and reads the list afresh, so the loop ends when
  // none is left. Update calls this every frame, which is how a canvas enabled later is caught.
  for (;;) {
    rv::Canvas* below = nullptr;
    for (rv::Canvas* c : rv::Canvas::Enabled())
      if (c != own && c->sortOrder() < own->sortOrder() && c->isRootCanvas()) below = c;
    if (!below) return;
    below->SetEnabled(false);  // leaves the list being read: look again
    hiddenCanvases_.push_back(below);
  }
}

void ArrowGameScene::FreeStuckArrows(rv::GameObject* bird) {
  // A bird keeps two arrows in mind; one of three hit points takes a third that it never
  // gives back. Every arrow still on it goes back to the quiver.
  const auto& children = bird->children();
  // Walked from the end because SetParent takes the arrow out of this same list; going forwards
  // would skip the child that moves into its place.
  for (size_t i = children.size(); i-- > 0;) {
    rv::GameObject* c = children[i];
    if (!c->CompareTag("Arrow")) continue;
    c->SetParent(m_objectRootArrows, false);
    c->SetActive(false);
  }
}

// ---- the run ----------------------------------------------------------------------------

void ArrowGameScene::PutAllAway() {
  // Puts the whole pool back to its idle state, for both a new run and closing. Tweens are
  // cancelled before the objects are reset, or a pending one would still act on a bird or label
  // that has been put away.
  for (ArrowTarget& t : m_listTargets) {
    if (!t.bird) continue;
    rv::GameObject* o = t.bird->gameObject();
    engine().tweens().CancelAll(o);  // a pending stick of an arrow
    t.bird->Reset();
    FreeStuckArrows(o);
    if (t.circle) t.circle->SetEnabled(true);
    o->SetActive(false);
    t.lane = -1;
    t.wasAlive = false;
  }
  m_listBirds.clear();
  // Goes through the whole pool, not just the loose arrows, so each one ends up inactive under the
  // arrows' root wherever it was hanging.
  for (rv::GameObject* a : m_listArrowPool) {
    a->SetParent(m_objectRootArrows, false);
    a->SetActive(false);
  }
  for (rv::TextLabel* p : m_listPopups) {
    engine().tweens().CancelAll(p->gameObject());
    p->gameObject()->SetActive(false);
  }
  ShowAim(false);
}

void ArrowGameScene::StartRun() {
  PutAllAway();
  HideRunEnd();
  engine().tweens().CancelAll(gameObject());
  // A keeper that has no results and a score of 0 is left as it is, so opening the screen does not
  // start a second run on top of a fresh one.
  if (m_keeper.IsResults() || m_keeper.GetScore() != 0) m_keeper.StartRun();
  m_shots = 0;
  m_sinceShot = 99.f;
  m_aiming = false;
  // UpdateBirds measures points as the difference from this value; left at the last run's score,
  // it would make the first kill's gain wrong.
  scoreSeen_ = 0;
  if (m_spriteFinish) m_spriteFinish->color = kFinishColor;
  BeginWave(1);
}

void ArrowGameScene::Retry() {
  // Ignored outside RESULTS, so a retry cannot throw away a run that is still going.
  if (m_eState == ARROWGAME_STATE::RESULTS) StartRun();
}

void ArrowGameScene::BeginWave(int32_t number) {
  m_wave = ArrowWave::For(number);
  m_spawned = 0;
  // Counted down in PLAY only, so the first bird comes no sooner than kBannerSeconds plus
  // kFirstBirdDelay after this call.
  m_spawnTimer = kFirstBirdDelay;
  m_eState = ARROWGAME_STATE::BANNER;
  m_stateTimer = kBannerSeconds;
  if (m_textBanner) {
    m_textBanner->text = "WAVE " + std::to_string(number);
    m_textBanner->gameObject()->SetActive(true);
  }
  if (number > 1) PlayClip(m_audioWave);
  ShowScore();
}

void ArrowGameScene::EndRun() {
  m_eState = ARROWGAME_STATE::RESULTS;
  // Update counts this down before it shows the run-end card, which leaves time for the banner and
  // the flash of the finish line.
  m_stateTimer = kRunEndDelay;
  m_aiming = false;
  ShowAim(false);
  // From now on nothing counts: arrows in flight fly on without their point.
  for (rv::GameObject* a : m_listArrowPool)
    if (a->activeSelf() && a->parent() == m_objectRootArrows)
      if (auto* box = a->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  if (m_textBanner) {
    m_textBanner->text = "A BIRD GOT THROUGH!";
    m_textBanner->gameObject()->SetActive(true);
  }
  if (m_spriteFinish) {
    m_spriteFinish->color = kFinishFlash;
    // An odd count of legs ends on the line's own colour.
    engine().tweens().ColorTo(m_objectFinish, kFinishColor, kFinishFlashSeconds).SetLoopPingPong(5);
  }
  PlayClip(m_audioLose);
}

// The banner counts as a running game too: the player can already draw and shoot while it is up.
bool ArrowGameScene::RunGoing() const { return m_eState != ARROWGAME_STATE::RESULTS; }

// ---- every frame ------------------------------------------------------------------------

void ArrowGameScene::Update() {
  if (!m_rootWorld || !m_rootWorld->activeInHierarchy()) return;
  CoverLowerScreens();
  const float dt = engine().time().deltaTime;
  m_sinceShot += dt;
  // The keeper's result is what ends the run. The test of m_eState makes EndRun happen once,
  // although the keeper goes on reporting results in later frames.
  if (m_eState != ARROWGAME_STATE::RESULTS && m_keeper.IsResults()) EndRun();

  switch (m_eState) {
    case ARROWGAME_STATE::BANNER:
      m_stateTimer -= dt;
      if (m_stateTimer <= 0.f) {
        m_eState = ARROWGAME_STATE::PLAY;
        if (m_textBanner) m_textBanner->gameObject()->SetActive(false);
      }
      break;
    case ARROWGAME_STATE::PLAY: SpawnFromWave(); break;
    case ARROWGAME_STATE::RESULTS:
      // The outer test fails once the timer has passed zero, so the card is shown in a single
      // frame and not again on each one after it.
      if (m_stateTimer > 0.f) {
        m_stateTimer -= dt;
        if (m_stateTimer <= 0.f) {
          if (m_textBanner) m_textBanner->gameObject()->SetActive(false);
          ShowRunEnd();
        }
      }
      break;
  }
  // Birds go first: one that has fallen out is put away here, so its arrows are loose before
  // UpdateArrows looks at them, and the wave check below already sees the bird gone.
  UpdateBirds();
  UpdateArrows();
  UpdateAim();
  ShowScore();

  // A wave is over when every bird of it was sent and none is left in the air.
  if (m_eState == ARROWGAME_STATE::PLAY && m_spawned >= m_wave.birds) {
    bool anyUp = false;
    // Tests the active flag, not m_isAlive, so the next wave waits until the last killed bird has
    // fallen out of sight.
    for (const ArrowTarget& t : m_listTargets) anyUp = anyUp || t.bird->gameObject()->activeSelf();
    if (!anyUp) {
      m_keeper.AddCoins(kCoinsPerWave, true);
      BeginWave(m_wave.number + 1);
    }
  }
}

void ArrowGameScene::SpawnFromWave() {
  if (m_spawned >= m_wave.birds) return;
  // Keeps running below zero while all lanes are taken, so a waiting bird is sent in the first
  // frame that a lane is free.
  m_spawnTimer -= engine().time().deltaTime;
  if (m_spawnTimer > 0.f) return;
  rv::Random& r = engine().random();
  // A free lane, drawn among the free ones; none free: the bird waits.
  int32_t free[kLanes];
  int32_t n = 0;
  for (int32_t lane = 0; lane < kLanes; ++lane)
    if (LaneFree(lane)) free[n++] = lane;
  if (n == 0) return;
  // The draw picks an index into the free lanes, not a lane number, so a taken lane can't come up
  // and needs no second draw.
  const int32_t lane = free[r.Range(0, n)];
  const int32_t team = r.Range(0, crowdchants::kTeams);
  // When no idle bird is left, SendBird returns null and neither the count nor the timer changes.
  // The same bird of the wave is tried again next frame with new draws.
  if (SendBird(lane, m_wave.DrawHitPoints(r), team, m_wave.DrawSpeed(r))) {
    ++m_spawned;
    m_spawnTimer = m_wave.DrawGap(r);
  }
}

// Only a living bird holds its lane. One that is falling leaves it open for the next, even though
// it is still active.
bool ArrowGameScene::LaneFree(int32_t lane) const {
  for (const ArrowTarget& t : m_listTargets)
    if (t.lane == lane && t.bird->gameObject()->activeSelf() && t.bird->m_isAlive) return false;
  return true;
}

// Takes the first inactive target and sets up everything its last flight may have changed. Returns
// null for a lane out of range or taken, and when every target is in use. Values out of range are
// pulled in: hp 5 becomes 3, and hp 0 becomes 1.
Bird* ArrowGameScene::SendBird(int32_t lane, int32_t hp, int32_t team, float speed, float x) {
  if (lane < 0 || lane >= kLanes || !LaneFree(lane)) return nullptr;
  for (ArrowTarget& t : m_listTargets) {
    rv::GameObject* o = t.bird->gameObject();
    if (o->activeSelf()) continue;
    FreeStuckArrows(o);  // one left on it by the finish line's reset
    t.lane = lane;
    t.team = std::clamp(team, 0, crowdchants::kTeams - 1);
    t.bird->hp = std::clamp(hp, 1, 3);
    t.bird->Reset();
    t.bird->SetChant(t.team);
    // The colours repeat when there are fewer than teams: with a list of 3, team 3 gets the first
    // one again (3 % 3 = 0).
    if (t.picture && !m_listTeamColors.empty())
      t.picture->color = m_listTeamColors[static_cast<size_t>(t.team) % m_listTeamColors.size()];
    if (t.circle) t.circle->SetEnabled(true);
    o->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    SetPlay(o, {x, LaneY(lane)});
    o->SetActive(true);
    if (t.body) {
      t.body->SetAngularVelocity(0.f);
      // The draw only decides whether the bird first goes up or down; UpdateBirds turns it at the
      // lane's edges from then on.
      const float bob = engine().random().Range(0, 2) == 0 ? kBobSpeed : -kBobSpeed;
      t.body->SetVelocity(rv::Vec2{speed, bob} * kPlayScale);
    }
    // The bubble fits its chant (the text is set once per bird, never per frame).
    if (t.bubbleSprite) {
      // A chant of 10 letters gives a width of 0.145 * 10 + 0.45 = 1.9 play units. Without a chant
      // text only the padding is left.
      const auto letters = static_cast<float>(t.bird->m_textChant ? t.bird->m_textChant->text.size() : 0);
      t.bubbleSprite->size = rv::Vec2{kBubbleCharWidth * letters + kBubblePad, kBubbleHeight};
    }
    if (t.bubble) t.bubble->SetActive(true);
    t.wasAlive = true;
    // No real hit count is -1, so the next UpdateBirds sees a change and sets the pips. As -1 is
    // not above the bird's hit points, it does not take this for a hit.
    t.hpShown = -1;
    m_listBirds.push_back(o);
    return t.bird;
  }
  return nullptr;
}

// Finds out what happened to each bird by comparing it with what was last seen (wasAlive, hpShown,
// scoreSeen_), so hits and kills made elsewhere need not be reported here.
void ArrowGameScene::UpdateBirds() {
  int32_t killed = 0;
  ArrowTarget* lastKilled = nullptr;
  for (ArrowTarget& t : m_listTargets) {
    rv::GameObject* o = t.bird->gameObject();
    if (!o->activeSelf()) {
      // Covers birds that something else switched off, such as the finish line: their lane is
      // released here.
      t.lane = -1;
      t.wasAlive = false;
      continue;
    }
    const rv::Vec2 at = PlayOf(o);
    if (t.bird->m_isAlive) {
      // The bob turns at the lane's edges; the speed across is the bird's own (a hit slows it).
      if (t.body) {
        const rv::Vec2 v = t.body->velocity();
        const float mid = LaneY(t.lane);
        // The direction is tested along with the height. A bird that is still past the edge but
        // already heading back would otherwise be turned again each frame and stay stuck there.
        if ((at.y > mid + kBob && v.y > 0.f) || (at.y < mid - kBob && v.y < 0.f))
          t.body->SetVelocity({v.x, -v.y});
      }
      if (t.bird->currenthp != t.hpShown) {
        // Only a drop is a hit: from 3 to 2 plays the clip and the feathers, while the first pass
        // after SendBird, from -1 to 3, just sets the pips.
        if (t.hpShown > t.bird->currenthp) {
          PlayClip(m_audioHit);
          Burst(m_burstHit, at, kHitFeathers);
        }
        t.hpShown = t.bird->currenthp;
        // A bird with hp 3 and 2 points left shows pips 0 and 1 and hides pip 2. A bird that
        // started with a single point shows none.
        for (size_t i = 0; i < t.pips.size(); ++i)
          if (t.pips[i]) t.pips[i]->SetActive(t.bird->hp > 1 && static_cast<int32_t>(i) < t.hpShown);
      }
      continue;
    }
    // wasAlive is still set only in the first pass after the kill, so the effects and the kill
    // count happen once while the body goes on falling.
    if (t.wasAlive) {
      // Just killed: it falls free of the others, its bubble and pips gone.
      t.wasAlive = false;
      t.lane = -1;
      if (t.circle) t.circle->SetEnabled(false);
      if (t.bubble) t.bubble->SetActive(false);
      for (rv::GameObject* pip : t.pips)
        if (pip) pip->SetActive(false);
      ++killed;
      lastKilled = &t;
      Burst(m_burstKill, at, kKillFeathers);
      PlayClip(m_audioHit);
      PlayClip(m_audioCheer);
    }
    // Reached only by dead birds, as living ones left the loop body above. The circle is switched
    // on again here because the kill switched it off and the target will be reused.
    if (at.y < kFallenY) {
      t.bird->Reset();  // its arrows go back to the loose ones, put away below
      FreeStuckArrows(o);
      if (t.circle) t.circle->SetEnabled(true);
      o->SetActive(false);
    }
  }
  // Birds put away by the finish line leave the live list too.
  m_listBirds.erase(std::remove_if(m_listBirds.begin(), m_listBirds.end(), [](const rv::GameObject* b) { return !b->activeSelf(); }),
                    m_listBirds.end());
  // All points since the last pass. The seen score moves on even without a kill, so that points
  // from other causes are not credited to a later one.
  const int32_t gained = m_keeper.GetScore() - scoreSeen_;
  scoreSeen_ = m_keeper.GetScore();
  if (killed > 0 && lastKilled) {
    // One kill this frame shows what it earned; several share the frame's points.
    const int32_t each = killed == 1 ? gained : std::max(1, gained / killed);
    Popup(PlayOf(lastKilled->bird->gameObject()), each);
    if (each >= 2) PlayClip(m_audioHeadshot);
  }
}

void ArrowGameScene::UpdateArrows() {
  for (rv::GameObject* a : m_listArrowPool) {
    // An arrow stuck in a bird is that bird's child and moves with it, so it is neither turned nor
    // put away here.
    if (!a->activeSelf() || a->parent() != m_objectRootArrows) continue;
    auto* box = a->GetComponent<rv::BoxCollider2D>();
    auto* body = a->GetComponent<rv::Rigidbody2D>();
    const rv::Vec2 at = PlayOf(a);
    const bool out = std::fabs(at.x) > kArrowsOutBeyond || at.y < kArrowsOutBelow || at.y > kArrowsOutAbove;
    // Freed from a bird that was put away, or gone off the screen: back to the quiver.
    const bool freed = box && !box->enabled() && m_eState != ARROWGAME_STATE::RESULTS;
    if (out || freed) {
      a->SetActive(false);
      continue;
    }
    if (body) {
      const rv::Vec2 v = body->velocity();
      // Turns the arrow along its path: a velocity of (9, 9) gives 45 degrees. At a standstill
      // atan2 would give 0 and snap it level, so the last angle is kept.
      if (v.x != 0.f || v.y != 0.f) a->transform().SetLocalEulerAngles({0.f, 0.f, std::atan2(v.y, v.x) * kRadToDeg});
    }
  }
}

int32_t ArrowGameScene::ArrowsInFlight() const {
  int32_t n = 0;
  for (const rv::GameObject* a : m_listArrowPool) {
    if (!a->activeSelf() || a->parent() != m_objectRootArrows) continue;
    const auto* box = a->GetComponent<rv::BoxCollider2D>();
    if (box && box->enabled()) ++n;
  }
  return n;
}

// Launches the first idle arrow from the bow, with the velocity in play units. Returns false when
// the whole pool is in use, and arrows stuck in birds count as in use. In that case no shot is
// counted and no sound is played.
bool ArrowGameScene::Shoot(rv::Vec2 velocity) {
  for (rv::GameObject* a : m_listArrowPool) {
    if (a->activeSelf()) continue;
    a->SetParent(m_objectRootArrows, false);
    SetPlay(a, kBowAt);
    a->transform().SetLocalScale({1.f, 1.f, 1.f});
    a->transform().SetLocalEulerAngles({0.f, 0.f, std::atan2(velocity.y, velocity.x) * kRadToDeg});
    // The arrow may come back from a bird, so its box, body type, gravity, spin and scale are all
    // set again and nothing from its last flight is relied on.
    if (auto* box = a->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(true);
    a->SetActive(true);
    if (auto* body = a->GetComponent<rv::Rigidbody2D>()) {
      body->SetBodyType(rv::BodyType::Dynamic);
      body->SetGravityScale(1.f);
      body->SetAngularVelocity(0.f);
      body->SetVelocity(velocity * kPlayScale);
    }
    ++m_shots;
    m_sinceShot = 0.f;
    m_keeper.Play();
    HintUsed();
    PlayClip(m_audioWhoosh);
    return true;
  }
  return false;
}

// ---- the bow ----------------------------------------------------------------------------

void ArrowGameScene::UpdateAim() {
  rv::Input& in = engine().input();
  const bool canShoot = m_eState != ARROWGAME_STATE::RESULTS;
  // A press on an interface element does not start a draw, so the buttons can be used without
  // shooting.
  if (!m_aiming && canShoot && in.GetPointerDown() && !in.IsPointerOverElement()) {
    m_aiming = true;
    m_pressedAt = PlayPoint(in.pointerPosition());
    m_pointerAt = m_pressedAt;
    PlayClip(m_audioDraw);
  }
  if (!m_aiming) {
    ShowAim(false);
    return;
  }
  if (!canShoot) {
    m_aiming = false;
    ShowAim(false);
    return;
  }
  m_pointerAt = PlayPoint(in.pointerPosition());
  // Worked out before the release is tested, so the shot uses the pointer's place in the very
  // frame the finger goes up.
  const std::optional<rv::Vec2> v = arrowaim::LaunchVelocity(m_pressedAt, m_pointerAt);
  // The second test ends the draw also when the pointer is no longer down but no release was seen.
  // A pull shorter than kMinPull has no velocity, so letting go then cancels the shot.
  if (in.GetPointerUp() || !in.GetPointer()) {
    m_aiming = false;
    ShowAim(false);
    if (v) Shoot(*v);
    return;
  }
  ShowAim(v.has_value());
  if (!v) return;
  const float angle = std::atan2(v->y, v->x) * kRadToDeg;
  // A launch speed of 16 gives (16 - 9) / (23 - 9) = 0.5, so the string and the nocked arrow are
  // drawn back by half of kPullBackMost.
  const float power = arrowaim::Power(std::hypot(v->x, v->y));
  if (m_objectBow) m_objectBow->transform().SetLocalEulerAngles({0.f, 0.f, angle});
  if (m_objectNocked) m_objectNocked->transform().SetLocalPosition({-kPullBackMost * power, 0.f, 0.f});
  PlaceString(kPullBackMost * power);
  for (size_t i = 0; i < m_listAimDots.size(); ++i) {
    // Starts at i + 1 so that no dot lies on the bow itself. The dots use the same gravity that
    // OnOpened gives the physics, so they trace the arrow's own path.
    const float t = kAimDotSeconds * static_cast<float>(i + 1);
    SetPlay(m_listAimDots[i], arrowaim::ArrowAt(kBowAt, *v, t));
  }
}

void ArrowGameScene::ShowAim(bool on) {
  for (rv::GameObject* d : m_listAimDots)
    if (d->activeSelf() != on) d->SetActive(on);
  // An arrow waits on the string while the run goes on.
  const bool nocked = m_eState != ARROWGAME_STATE::RESULTS;
  if (m_objectNocked && m_objectNocked->activeSelf() != nocked) m_objectNocked->SetActive(nocked);
  // Puts the arrow and the string back to rest but leaves the bow's angle, so the bow keeps
  // pointing where it last aimed.
  if (!on) {
    if (m_objectNocked) m_objectNocked->transform().SetLocalPosition({0.f, 0.f, 0.f});
    PlaceString(0.f);
  }
}

void ArrowGameScene::PlaceString(float pull) {
  // Each half runs from a tip of the bow to the nock, pulled `pull` back from the rest line.
  const float a = kBowHalfArc / kRadToDeg;
  // Places are relative to the bow, which points along x. With pull 0 the nock is straight between
  // the tips at (tip.x, 0), so the upper half has length tip.y and an angle of -90 degrees.
  const rv::Vec2 tip{kBowRadius * std::cos(a), kBowRadius * std::sin(a)};
  const rv::Vec2 nock{tip.x - pull, 0.f};
  for (size_t i = 0; i < m_listStrings.size(); ++i) {
    rv::GameObject* half = m_listStrings[i];
    if (!half) continue;
    const float side = i == 0 ? 1.f : -1.f;
    const rv::Vec2 from{tip.x, tip.y * side};
    const rv::Vec2 d = nock - from;
    half->transform().SetLocalPosition({(from.x + nock.x) * 0.5f, (from.y + nock.y) * 0.5f, 0.f});
    half->transform().SetLocalEulerAngles({0.f, 0.f, std::atan2(d.y, d.x) * kRadToDeg});
    rv::Vec3 s = half->transform().localScale();
    // Only the length along x is changed; the thickness set in the scene stays.
    s.x = std::hypot(d.x, d.y);
    half->transform().SetLocalScale(s);
  }
}

// ---- looks ------------------------------------------------------------------------------

void ArrowGameScene::Popup(rv::Vec2 at, int32_t points) {
  if (m_listPopups.empty()) return;
  // Goes round the labels in turn, so when all are showing the one used longest ago is taken over.
  // Its tweens are cancelled first, or they would go on moving and fading the new text.
  rv::TextLabel* label = m_listPopups[nextPopup_++ % m_listPopups.size()];
  rv::GameObject* o = label->gameObject();
  rv::TweenSystem& tweens = engine().tweens();
  tweens.CancelAll(o);
  label->SetText(points >= 2 ? "+2 HEADSHOT!" : "+1");
  label->color.a = 1.f;
  // A kill at x = 4 shows its text at 3.2, so that it is not cut off at the side.
  SetPlay(o, {std::clamp(at.x, -kPopupEdge, kPopupEdge), at.y});
  o->SetActive(true);
  tweens.MoveLocalY(o, o->transform().localPosition().y + kPopupRise, kPopupSeconds).SetEase(rv::Ease::OutCubic);
  tweens.Alpha(o, 0.f, kPopupSeconds).SetEase(rv::Ease::InQuad);
}

void ArrowGameScene::Burst(rv::ParticleEmitter* emitter, rv::Vec2 at, int count) {
  if (!emitter) return;
  SetPlay(emitter->gameObject(), at);
  emitter->Emit(count);
}

void ArrowGameScene::ShowScore() {
  const int32_t score = m_keeper.GetScore(), best = m_keeper.GetBestScore(), wave = m_wave.number;
  // The texts are rebuilt only when a value changes, though this runs every frame.
  if (m_textScore && score != shownScore_) m_textScore->text = std::to_string(score);
  if (m_textBest && best != shownBest_) m_textBest->text = "BEST " + std::to_string(best);
  if (m_textWave && wave != shownWave_) m_textWave->text = "WAVE " + std::to_string(wave);
  shownScore_ = score;
  shownBest_ = best;
  shownWave_ = wave;
}

// ---- places -----------------------------------------------------------------------------

rv::Vec2 ArrowGameScene::PlayOf(const rv::GameObject* o) const {
  const rv::Vec3 w = o->transform().position();
  const rv::Vec3 root = m_rootWorld ? m_rootWorld->transform().position() : rv::Vec3{};
  return {(w.x - root.x) / kPlayScale, (w.y - root.y) / kPlayScale};
}

// The reverse of PlayOf. The world z is kept, so moving an object in the play does not change its
// depth.
void ArrowGameScene::SetPlay(rv::GameObject* o, rv::Vec2 at) const {
  const rv::Vec3 root = m_rootWorld ? m_rootWorld->transform().position() : rv::Vec3{};
  const rv::Vec3 was = o->transform().position();
  o->transform().SetPosition({root.x + at.x * kPlayScale, root.y + at.y * kPlayScale, was.z});
}

// Gives the origin when there is no camera. ScreenPoint is the way back, and the bot relies on the
// two matching.
rv::Vec2 ArrowGameScene::PlayPoint(rv::Vec2 screen) const {
  if (!m_camera) return {};
  const rv::Vec3 w = m_camera->ScreenToWorldPoint(screen);
  const rv::Vec3 root = m_rootWorld ? m_rootWorld->transform().position() : rv::Vec3{};
  return {(w.x - root.x) / kPlayScale, (w.y - root.y) / kPlayScale};
}

rv::Vec2 ArrowGameScene::ScreenPoint(rv::Vec2 play) const {
  if (!m_camera) return {};
  const rv::Vec3 root = m_rootWorld ? m_rootWorld->transform().position() : rv::Vec3{};
  return m_camera->WorldToScreenPoint({root.x + play.x * kPlayScale, root.y + play.y * kPlayScale, 0.f});
}

arrowaim::BirdPath ArrowGameScene::PathOf(const ArrowTarget& t) const {
  arrowaim::BirdPath p;
  p.position = PlayOf(t.bird->gameObject());
  if (t.body) p.velocity = t.body->velocity() * (1.f / kPlayScale);
  // A bird without a lane has -1, which is raised to 0 so that LaneY gets a valid lane.
  const float mid = LaneY(std::max(0, t.lane));
  p.low = mid - kBob;
  p.high = mid + kBob;
  return p;
}

// ---- buttons, bot and dump --------------------------------------------------------------

void ArrowGameScene::OnButtonUp(ZButton* button) { HandleFrameButtonUp(button); }

std::optional<rv::Vec2> ArrowGameScene::BotPull() const {
  // The bird nearest the finish line that an arrow can meet, aimed at its head.
  const ArrowTarget* best = nullptr;
  std::optional<rv::Vec2> shot;
  for (const ArrowTarget& t : m_listTargets) {
    if (!t.bird->gameObject()->activeSelf() || !t.bird->m_isAlive) continue;
    const arrowaim::BirdPath path = PathOf(t);
    // A larger x is nearer the finish line. Birds less than one unit past kEnterX are left alone,
    // and so are those behind the best one so far, which saves working out a shot for them.
    if (path.position.x < kEnterX + 1.f || (best && path.position.x <= PlayOf(best->bird->gameObject()).x)) continue;
    if (std::optional<rv::Vec2> v = arrowaim::LeadShot(kBowAt, path, kHeadAt)) {
      // Set only when a shot exists, so a bird that can't be reached does not keep one further
      // back from being chosen.
      best = &t;
      shot = v;
    }
  }
  if (!shot) return std::nullopt;
  return arrowaim::PullFor(*shot);
}

MiniGameBotMove ArrowGameScene::BotMove() const {
  using K = MiniGameBotMove::Kind;
  // The retry button is tapped only once the card is up; until then the bot waits through the
  // delay set by EndRun.
  if (m_eState == ARROWGAME_STATE::RESULTS)
    return m_rootRunEnd && m_rootRunEnd->activeSelf() ? MiniGameBotMove{K::Tap, "btn_minigame_retry", {}} : MiniGameBotMove{};
  // Worked out again every frame, so the aim follows the bird during the whole draw.
  const std::optional<rv::Vec2> pull = BotPull();
  if (!m_aiming) {
    if (!pull || m_sinceShot < kBotShotGap) return {};
    return {K::Press, {}, kBotPress};
  }
  if (!pull) return {K::Release, {}, {}};
  // The pull is pressed minus pointer, so the pointer belongs at pressed minus pull: pressed at
  // (1, 2) with a pull of (2, 1) puts it at (-1, 1).
  const rv::Vec2 want = ScreenPoint(m_pressedAt - *pull);
  const rv::Vec2 now = engine().input().pointerPosition();
  // Off by (3, 4) pixels is a distance of 5, so the drag goes on; off by (1, 2) is about 2.2,
  // within kBotSettle, so the bot lets go.
  if (std::hypot(want.x - now.x, want.y - now.y) > kBotSettle) return {K::Move, {}, want};
  return {K::Release, {}, {}};
}

std::string ArrowGameScene::GameStateName() const {
  switch (m_eState) {
    case ARROWGAME_STATE::BANNER: return "BANNER";
    // AIM is told apart only in PLAY. A draw during the banner still reads BANNER here, and the
    // aiming field shows it.
    case ARROWGAME_STATE::PLAY: return m_aiming ? "AIM" : "PLAY";
    case ARROWGAME_STATE::RESULTS: return "RESULTS";
  }
  return "PLAY";
}

void ArrowGameScene::AddDumpFields(std::vector<MiniGameField>& out) const {
  out.push_back({"wave", int64_t{m_wave.number}});
  out.push_back({"wave_birds", int64_t{m_wave.birds}});
  out.push_back({"wave_sent", int64_t{m_spawned}});
  out.push_back({"shots", int64_t{m_shots}});
  out.push_back({"aiming", m_aiming});
  out.push_back({"arrows_in_flight", int64_t{ArrowsInFlight()}});
}

void ArrowGameScene::AddDumpLists(std::vector<MiniGameList>& out) const {
  // Rounds to three decimals to keep the dump short: 1.23456 becomes 1.235.
  const auto round3 = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
  MiniGameList birds{"birds", {}};
  for (const ArrowTarget& t : m_listTargets) {
    const rv::GameObject* o = t.bird->gameObject();
    // Killed birds stay in the list as FALL, with lane -1, until they have dropped out of sight.
    if (!o->activeSelf()) continue;
    const rv::Vec2 at = PlayOf(o);
    const rv::Vec2 v = t.body ? t.body->velocity() * (1.f / kPlayScale) : rv::Vec2{};
    int64_t stuck = 0;
    for (const rv::GameObject* c : o->children())
      if (c->CompareTag("Arrow")) ++stuck;
    birds.second.push_back({{"x", round3(at.x)},
                            {"y", round3(at.y)},
                            {"vx", round3(v.x)},
                            {"state", std::string(t.bird->m_isAlive ? "FLY" : "FALL")},
                            {"hp", int64_t{t.bird->hp}},
                            {"currenthp", int64_t{t.bird->currenthp}},
                            {"lane", int64_t{t.lane}},
                            {"team", int64_t{t.team}},
                            {"chant", t.bird->m_textChant ? t.bird->m_textChant->text : std::string()},
                            {"arrows_stuck", stuck}});
  }
  out.push_back(std::move(birds));
  MiniGameList arrows{"arrows", {}};
  for (const rv::GameObject* a : m_listArrowPool) {
    if (!a->activeSelf() || a->parent() != m_objectRootArrows) continue;
    const auto* box = a->GetComponent<rv::BoxCollider2D>();
    // Applies the same tests as ArrowsInFlight, so the list is as long as the arrows_in_flight
    // field says.
    if (!box || !box->enabled()) continue;
    const rv::Vec2 at = PlayOf(a);
    const auto* body = a->GetComponent<rv::Rigidbody2D>();
    const rv::Vec2 v = body ? body->velocity() * (1.f / kPlayScale) : rv::Vec2{};
    arrows.second.push_back({{"x", round3(at.x)}, {"y", round3(at.y)}, {"vx", round3(v.x)}, {"vy", round3(v.y)}});
  }
  out.push_back(std::move(arrows));
}
