/*
 * Runs the crowd game from the variant chooser through waves of runners to the result card. Each
 * frame Update first reads what the bird, the droppings and the runners have become, then feeds
 * the wave, so a runner removed in a frame already counts as gone when the wave is checked.
 * Runners live in a fixed pool: SpawnRunner fills a free slot, TakeOut starts its fall and Recycle
 * gives it back. Score, level and the end of the run sit in m_keeper, and Update calls EndRun once
 * the keeper reports results.
 */
#include "minigames/crowd/CrowdGameScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Text.h"
#include "engine/prefs/PrefStore.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZButton.h"
#include "foundation/ZObjectMgr.h"
#include "minigames/crowd/CrowdChants.h"
#include "minigames/crowd/CrowdStage.h"
#include "minigames/crowd/PlayScale.h"

namespace keys = rv::game::keys;

namespace {
constexpr int32_t kPercent = 100;
constexpr float kMessageSeconds = 1.4f;
constexpr float kTumbleGravity = 12.f;   // units/s² a taken-out runner falls with
constexpr float kTumbleSpin = 220.f;     // degrees/s
constexpr float kMissClimbBelow = 0.6f;  // units above the ground: a dive that reached it missed
constexpr float kBotReach = 0.3f;        // units: how close the bot wants its aim
constexpr float kBotDanger = 4.2f;       // units from the far edge: a runner the bot must stop
const rv::Color kSplat{0.96f, 0.95f, 0.86f, 1.f};
const rv::Color kHitSpark{1.f, 0.85f, 0.25f, 1.f};

void SetText(rv::Text* t, const std::string& s) {
  if (t && t->text != s) t->text = s;
}
bool Flying(KPCHAR_STATES s) {
  return s == KPCHAR_STATES::RUN || s == KPCHAR_STATES::RUNSTRAIGHT || s == KPCHAR_STATES::SUCCESS;
}
}  // namespace

CrowdGameScene::CrowdGameScene() {
  m_gameName = "crowd";
  m_levelBased = true;  // the level is the wave
}

// ---- opening and closing ----------------------------------------------------------------

void CrowdGameScene::OnOpened() {
  if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->SetEnabled(true);
  if (m_playRoot) m_playRoot->SetActive(true);
  ShowChooser();
}

// The tweens go first: EndRun's delayed card belongs to this object and must not open on a closed
// screen.
void CrowdGameScene::OnClosed() {
  engine().tweens().CancelAll(gameObject());
  ClearField();
  if (m_playRoot) m_playRoot->SetActive(false);
  m_eState = CROWD_STATE::CHOOSE;
}

void CrowdGameScene::ShowChooser() {
  engine().tweens().CancelAll(gameObject());
  HideRunEnd();
  cardShown_ = false;
  ClearField();
  m_eState = CROWD_STATE::CHOOSE;
  m_keeper.StartRun();
  rv::PrefStore& prefs = engine().prefs();
  // Every variant has its own key, made of the prefix, the game's name and the index: variant 2
  // reads the prefix followed by "crowd2".
  for (int32_t v = 0; v < crowdwaves::kVariants; ++v)
    if (rv::Text* best = m_textVariantBest[static_cast<size_t>(v)])
      SetText(best, "BEST " + std::to_string(prefs.GetInt(keys::kMiniGameBestPrefix + m_gameName + std::to_string(v), 0)));
  for (int32_t v = 0; v < crowdwaves::kVariants; ++v)
    if (rv::GameObject* mark = m_objectVariantMark[static_cast<size_t>(v)]) mark->SetActive(v == m_keeper.GetMode());
  if (m_rootChooser) m_rootChooser->SetActive(true);
  if (m_rootControls) m_rootControls->SetActive(false);
  if (m_rootHud) m_rootHud->SetActive(false);
  if (m_bird) {
    m_bird->m_currentMode = m_keeper.GetMode();
    m_bird->Reset();
    flightDelay_ = 0.f;
  }
  SetText(m_textMessage, "");
  ShowScore();
}

void CrowdGameScene::StartVariant(int32_t variant) {
  PlayVariant(std::clamp(variant, 0, crowdwaves::kVariants - 1));
  StartRun();
}

void CrowdGameScene::Retry() {
  if (m_eState == CROWD_STATE::OVER) StartRun();
}

void CrowdGameScene::StartRun() {
  engine().tweens().CancelAll(gameObject());
  HideRunEnd();
  cardShown_ = false;
  ClearField();
  m_keeper.StartRun();
  m_keeper.Play();
  const int32_t variant = m_keeper.GetMode();
  if (m_rootChooser) m_rootChooser->SetActive(false);
  if (m_rootControls) m_rootControls->SetActive(true);
  if (m_rootHud) m_rootHud->SetActive(true);
  ShowHintIfNew();
  m_escapedRunner = -1;
  m_dropTimer = 0.f;
  if (m_bird) {
    m_bird->m_currentMode = variant;
    m_bird->transform().SetLocalPosition({0.f, kBirdStartY, 0.f});
    m_bird->transform().SetLocalEulerAngles({0.f, 0.f, 0.f});
    m_bird->m_currentState = KPCHAR_STATES::IDLE;
    m_bird->m_hasSpawned = false;
    m_bird->Reset();
    // Taken after the reset, so a dive cut off by the last run's end cannot pass for a hit in the
    // first WatchBird of this one.
    birdSeen_ = m_bird->m_currentState;
  }
  for (Runner& r : m_runners)
    if (r.enemy) r.enemy->m_currentMode = variant;
  m_eState = CROWD_STATE::PLAY;
  NextWave(crowdwaves::Info(variant).firstLevel);
  ShowScore();
}

void CrowdGameScene::ClearField() {
  for (Runner& r : m_runners)
    if (r.live) Recycle(r);
  for (rv::GameObject* d : droppings_)
    if (d->activeSelf()) d->SetActive(false);
  m_toSpawn = 0;
}

// ---- waves ----------------------------------------------------------------------------------

int32_t CrowdGameScene::Draw(int32_t from, int32_t to) const { return engine().random().Range(from, to); }
float CrowdGameScene::DrawReal(float from, float to) const { return engine().random().Range(from, to); }

// Loads the level's definition for the keeper's current mode. A positive m_toSpawn ends the break
// that Update marks with -1.
void CrowdGameScene::NextWave(int32_t level) {
  m_wave = level;
  m_keeper.SetLevel(level);
  m_waveDef = crowdwaves::For(level, m_keeper.GetMode());
  m_toSpawn = m_waveDef.runners;
  m_spawnTimer = kFirstGap;
  // Three teams are drawn per wave and may repeat; SpawnRunner picks among the first
  // m_waveDef.teams of them, so that number must stay within 1 to 3.
  for (int32_t& t : m_waveTeams) t = Draw(0, crowdchants::kTeams);
  if (m_bird) {
    m_bird->SetMaxSpeed(m_waveDef.birdMaxSpeed);
    m_bird->SetSpawnRange(1.f, 8.f);
  }
  std::string wave = "WAVE " + std::to_string(level);
  SetText(m_textWave, wave);
  ShowMessage(wave.c_str());
}

// A runner still falling away counts as live, so its slot is not reused until Recycle. Null means
// that no slot can be used.
CrowdGameScene::Runner* CrowdGameScene::FreeRunner() {
  for (Runner& r : m_runners)
    if (!r.live && r.enemy) return &r;
  return nullptr;
}

// Falling runners are counted too, so a wave is cleared only when the last one has been recycled.
int32_t CrowdGameScene::LiveRunners() const {
  int32_t n = 0;
  for (const Runner& r : m_runners) n += r.live ? 1 : 0;
  return n;
}

// Draws a runner's look and speed from the wave, then dresses a free slot in them. With no free
// slot nothing happens, so a caller that keeps count checks FreeRunner first.
void CrowdGameScene::SpawnRunner() {
  Runner* slot = FreeRunner();
  if (!slot) return;
  Runner& r = *slot;
  KpEnemy* e = r.enemy;
  const crowdwaves::Wave& w = m_waveDef;
  const int32_t direction = Draw(0, 2) == 0 ? 1 : -1;  // +1 enters on the right, running left
  const float y = DrawReal(kRunnerBottomY, kRunnerTopY);
  float speed = DrawReal(w.speedMin, w.speedMax);
  float drift = 0.f;
  // Chances are percentages against a draw of 0 to 99: a driftChance of 30 passes for 30 of the
  // 100 values, 0 never passes and 100 always does.
  if (Draw(0, kPercent) < w.driftChance) drift = DrawReal(-w.driftMax, w.driftMax);
  r.team = m_waveTeams[static_cast<size_t>(Draw(0, w.teams))];
  r.skateboard = Draw(0, kPercent) < w.skateboardChance;
  // A skateboard rules out umbrella and griphon, an umbrella rules out the placard. A prop that is
  // ruled out skips its draw, so reordering these lines changes the random sequence.
  r.umbrella = !r.skateboard && Draw(0, kPercent) < w.umbrellaChance;
  r.placard = !r.umbrella && Draw(0, kPercent) < w.placardChance;
  r.griphon = !r.skateboard && Draw(0, kPercent) < w.birdChance;
  if (r.skateboard) speed *= w.skateboardSpeed;

  rv::GameObject* o = e->gameObject();
  o->transform().SetLocalPosition({static_cast<float>(direction) * kSpawnX, y, 0.f});
  o->SetActive(true);
  e->m_moveSpeed = kRunnerSpeed;
  e->Reset(direction, speed, drift, true);
  // TakeOut switches the box off and gives the body gravity; a reused slot needs both put back, or
  // droppings would miss the runner and it would sink.
  if (auto* box = o->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(true);
  if (auto* body = o->GetComponent<rv::Rigidbody2D>()) {
    body->SetBodyType(rv::BodyType::Dynamic);
    body->SetGravityScale(0.f);
  }
  e->SetMinMaxScale(w.scaleMin, w.scaleMax);
  e->SetAnimState(static_cast<int32_t>(r.skateboard ? KPENEMY_ANIM_STATES::SKATEBOARD : KPENEMY_ANIM_STATES::RUNNING));
  if (r.umbrella) e->SetAnimState(static_cast<int32_t>(KPENEMY_ANIM_STATES::SKATEBOARD_UMBRELLA));
  if (r.umbrella && !r.skateboard && e->m_objectSkateboard) e->m_objectSkateboard->SetActive(false);
  e->SetPlackard(r.placard);
  e->SetGriphon(r.griphon);
  e->SetChant(r.team);
  r.live = true;
  r.tumble = 0.f;
}

// Handles a runner WatchRunners found in DIE. One with an umbrella loses only that and scores
// nothing; another scores 1 and keeps its slot until its tumble runs out.
void CrowdGameScene::TakeOut(Runner& r) {
  KpEnemy* e = r.enemy;
  const rv::Vec2 at = PlayPoint(e->gameObject());
  if (r.umbrella) {
    // The umbrella catches the dropping and is lost; the runner runs on.
    r.umbrella = false;
    // Restarts the runner with its own direction and speeds. It has to leave DIE here, or the next
    // frame would find it again, now without an umbrella, and take it out.
    e->Reset(static_cast<int32_t>(e->m_moveDirection), e->m_moveSpeedMultiplier, e->m_moveSpeedMultiplierVertical, true);
    if (e->m_objectUmbrella) e->m_objectUmbrella->SetActive(false);
    if (m_stage) m_stage->Burst({at.x, at.y + 1.1f}, kSplat, 14, 4.f);
    PlayClip(m_audioSplat);
    return;
  }
  // Out: it falls away turning, and touches nothing more.
  if (auto* box = e->gameObject()->GetComponent<rv::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* body = e->gameObject()->GetComponent<rv::Rigidbody2D>()) {
    // The body works in world units, the constants in play units. With gravity 10 and a unit of
    // 0.5, g is 20 and the scale 12 / 20 = 0.6: the fall is 6 world units/s², which is 12 in play.
    // Zero gravity gives scale 0 instead of a division by 0.
    const float unit = PlayScale(e->transform());
    const float g = std::fabs(engine().physics().gravity().y) / unit;
    body->SetGravityScale(g > 0.f ? kTumbleGravity / g : 0.f);
    body->SetVelocity({-e->m_moveDirection * unit, 4.f * unit});
    body->SetAngularVelocity(e->m_moveDirection * kTumbleSpin);
  }
  // From here WatchRunners counts this down and no longer looks at DIE, so the runner scores once.
  r.tumble = kTumbleSeconds;
  m_keeper.Score(1, true);
  if (m_stage) {
    m_stage->Burst(at, kSplat, 18, 5.f);
    m_stage->Popup(at, 1);
  }
  PlayClip(m_audioSplat);
}

void CrowdGameScene::Recycle(Runner& r) {
  r.live = false;
  r.tumble = 0.f;
  if (!r.enemy) return;
  r.enemy->Reset(1, 1.f, 0.f, true);
  r.enemy->gameObject()->SetActive(false);
}

// ---- every frame ----------------------------------------------------------------------------

void CrowdGameScene::Update() {
  if (!gameObject()->activeInHierarchy()) return;
  const float dt = engine().time().deltaTime;
  if (messageTimer_ > 0.f && (messageTimer_ -= dt) <= 0.f) SetText(m_textMessage, "");
  WatchBird();
  WatchDroppings();
  WatchRunners(dt);
  if (m_eState == CROWD_STATE::PLAY) {
    m_dropTimer = std::max(0.f, m_dropTimer - dt);
    if (m_keeper.IsResults()) {
      EndRun();
    } else {
      // Passes: a runner joins each time the bird turns (the bird marks the pass).
      if (m_keeper.GetMode() == static_cast<int32_t>(CROWD_VARIANT::PASSES) && m_bird && m_bird->m_hasSpawned) {
        // The flag is consumed so that one turn brings one runner. These runners come on top of
        // m_toSpawn, and with a full pool the turn brings none.
        m_bird->m_hasSpawned = false;
        SpawnRunner();
      }
      // m_toSpawn selects the phase: above 0 runners are due, 0 waits for the strip to empty, -1
      // is the break. The tests are ordered so that the shared m_spawnTimer is reduced at most
      // once per frame. With a full pool it stays at or below 0 and the spawn is tried again next
      // frame.
      if (m_toSpawn > 0 && (m_spawnTimer -= dt) <= 0.f) {
        if (FreeRunner()) {
          SpawnRunner();
          --m_toSpawn;
          m_spawnTimer = DrawReal(m_waveDef.gapMin, m_waveDef.gapMax);
        }
      } else if (m_toSpawn == 0 && LiveRunners() == 0) {
        m_toSpawn = -1;  // the wave is cleared: a break, then the next
        PlayClip(m_audioCheer);
        ShowMessage("WAVE CLEARED!");
        m_spawnTimer = kWaveBreak;
      } else if (m_toSpawn < 0 && (m_spawnTimer -= dt) <= 0.f) {
        NextWave(m_wave + 1);
      }
    }
  }
  ShowScore();
}

// Finds events by comparing the bird's state with the one kept from the last frame. birdSeen_ is
// stored after this method's own calls on the bird, so the climb after a miss is not taken for a
// hit.
void CrowdGameScene::WatchBird() {
  KpCharacter* b = m_bird;
  if (!b || !b->gameObject()->activeInHierarchy()) return;
  const KPCHAR_STATES now = b->m_currentState;
  const rv::Vec2 at = PlayPoint(b->gameObject());
  // A dive that turned into a climb met a runner: the points it scored burst there.
  if (birdSeen_ == KPCHAR_STATES::SWOOP && now == KPCHAR_STATES::SWOOPUP && m_eState == CROWD_STATE::PLAY) {
    PlayClip(m_audioHit);
    if (m_stage) {
      m_stage->Burst(at, kHitSpark, m_keeper.LastScoreAdded() > 1 ? 22 : 12, 6.f);
      m_stage->Popup(at, m_keeper.LastScoreAdded());
    }
  }
  // The limit is -5.4 + 0.6 = -4.8: a dive still going below it has met nobody and is turned back
  // up.
  if (now == KPCHAR_STATES::SWOOP && at.y < kGroundY + kMissClimbBelow) {
    if (m_stage) m_stage->Burst({at.x, kGroundY}, {0.75f, 0.65f, 0.5f, 1.f}, 8, 3.f);
    b->SwoopUpReset();
  }
  // The start's dropping run reached its height: the bird sets off.
  if (now == KPCHAR_STATES::POOPRUN && b->m_moveDirectionVertical == 0.f) {
    if (m_keeper.GetMode() == static_cast<int32_t>(CROWD_VARIANT::PASSES))
      b->RunStraight(b->m_maxSpeed);
    else
      b->Run(b->m_maxSpeed);
  }
  birdSeen_ = b->m_currentState;
}

// The pool's list is copied once, when the bird's template first has objects in it. Objects added
// to the pool later would be neither watched here nor drawn by the stage.
void CrowdGameScene::WatchDroppings() {
  if (droppings_.empty() && m_bird && !m_bird->m_poopTemplate.empty() && ZObjectMgr::Instance()) {
    auto& pool = ZObjectMgr::Instance()->objectContainer;
    if (auto it = pool.find(m_bird->m_poopTemplate); it != pool.end()) droppings_ = it->second;
  }
  if (!m_bird) return;
  for (rv::GameObject* d : droppings_) {
    // A dropping that stuck to a runner has another parent, so only those still under m_rootPoop
    // can hit the ground.
    if (!d->activeSelf() || d->parent() != m_bird->m_rootPoop) continue;
    const rv::Vec2 at = PlayPoint(d);
    if (at.y < kGroundY) {
      d->SetActive(false);
      m_bird->PoopDie();
      if (m_stage) m_stage->Burst({at.x, kGroundY}, kSplat, 8, 2.5f);
    }
  }
}

void CrowdGameScene::WatchRunners(float dt) {
  for (size_t i = 0; i < m_runners.size(); ++i) {
    Runner& r = m_runners[i];
    if (!r.live) continue;
    KpEnemy* e = r.enemy;
    if (r.tumble > 0.f) {
      if ((r.tumble -= dt) <= 0.f) Recycle(r);
      continue;
    }
    if (e->m_currentState == KPENEMY_STATES::DIE) {
      TakeOut(r);
      continue;
    }
    // Drifting runners keep to the strip (the bird flies clear above it).
    const float y = e->transform().localPosition().y, vy = e->m_moveSpeedMultiplierVertical;
    // Turned only while heading outward. At y = -2.4 a vy of 0.3 becomes -0.3; next frame the
    // runner may still be above -2.5, and without the sign test it would flip back and hang there.
    if ((y > kRunnerTopY && vy > 0.f) || (y < kRunnerBottomY && vy < 0.f)) e->m_moveSpeedMultiplierVertical = -vy;
    // Past the side once the run is over (the escaped one too): off the field.
    if (std::fabs(e->transform().localPosition().x) > kSpawnX + 1.f) Recycle(r);
  }
}

void CrowdGameScene::EndRun() {
  m_eState = CROWD_STATE::OVER;
  // The runner furthest past its edge is the one that got away (none in practice).
  float furthest = KpEnemy::kTurnX;
  for (size_t i = 0; i < m_runners.size(); ++i) {
    const Runner& r = m_runners[i];
    if (!r.live || r.tumble > 0.f) continue;
    // Distance covered towards the runner's own far edge: a left-runner (direction 1) at x = -6.9
    // and a right-runner (-1) at 6.9 both give 6.9.
    const float past = -r.enemy->m_moveDirection * r.enemy->transform().localPosition().x;
    if (past > furthest) {
      furthest = past;
      m_escapedRunner = static_cast<int32_t>(i);
    }
  }
  PlayClip(m_audioLose);
  ShowMessage(m_escapedRunner >= 0 ? "ONE GOT AWAY!" : "RUN OVER");
  if (m_rootControls) m_rootControls->SetActive(false);
  // BotMove waits for cardShown_ before it taps retry. StartRun, ShowChooser and OnClosed cancel
  // this call if they come first.
  engine().tweens().DelayedCall(kRunEndDelay, [this] {
    cardShown_ = true;
    ShowRunEnd();
  }, gameObject());
}

// ---- controls -------------------------------------------------------------------------------

void CrowdGameScene::OnButtonDown(ZButton* button) {
  if (m_eState != CROWD_STATE::PLAY) return;
  if (IsButton(button, "btn_crowd_swoop")) Swoop();
  else if (IsButton(button, "btn_crowd_drop")) Drop();
}

void CrowdGameScene::OnButtonUp(ZButton* button) {
  if (HandleFrameButtonUp(button)) return;
  if (IsButton(button, "btn_crowd_modes")) {
    ShowChooser();
    return;
  }
  for (int32_t v = 0; v < crowdwaves::kVariants; ++v)
    if (IsButton(button, kVariantButtons[static_cast<size_t>(v)])) {
      if (m_eState == CROWD_STATE::CHOOSE) StartVariant(v);
      return;
    }
}

void CrowdGameScene::Swoop() {
  if (m_eState != CROWD_STATE::PLAY || !m_bird || !Flying(m_bird->m_currentState)) return;
  HintUsed();
  m_bird->Swoop();
}

// Unlike a dive, a drop is also allowed in the opening POOPRUN. The cooldown starts only when the
// bird has a ball to let go, so a press without one costs nothing.
void CrowdGameScene::Drop() {
  if (m_eState != CROWD_STATE::PLAY || !m_bird || m_dropTimer > 0.f) return;
  if (!Flying(m_bird->m_currentState) && m_bird->m_currentState != KPCHAR_STATES::POOPRUN) return;
  HintUsed();
  m_bird->Poop();
  rv::GameObject* d = m_bird->objectBall();
  if (!d) return;
  if (auto* body = d->GetComponent<rv::Rigidbody2D>()) {
    // Converted as in TakeOut. DropWouldHit computes its fall time from the same kDropGravity, so
    // the two must stay together.
    const float g = std::fabs(engine().physics().gravity().y) / PlayScale(d->transform());
    body->SetGravityScale(g > 0.f ? kDropGravity / g : 0.f);
  }
  m_dropTimer = kDropCooldown;
}

// ---- what the screen shows --------------------------------------------------------------------

void CrowdGameScene::ShowScore() {
  if (m_keeper.GetScore() != scoreShown_) {
    scoreShown_ = m_keeper.GetScore();
    SetText(m_textScore, std::to_string(scoreShown_));
  }
  if (m_keeper.GetBestScore() != bestShown_) {
    bestShown_ = m_keeper.GetBestScore();
    SetText(m_textBest, "BEST " + std::to_string(bestShown_));
  }
  if (m_eState == CROWD_STATE::CHOOSE && waveShown_ != 0) {
    waveShown_ = 0;
    SetText(m_textWave, "");
  } else if (m_eState != CROWD_STATE::CHOOSE && waveShown_ != m_wave) {
    waveShown_ = m_wave;
    SetText(m_textWave, "WAVE " + std::to_string(m_wave));
  }
}

// A new text restarts the 1.4 s, so WAVE CLEARED! is gone 0.2 s before the 1.6 s break ends.
void CrowdGameScene::ShowMessage(const char* text) {
  if (!m_textMessage) return;
  m_textMessage->text = text;
  messageTimer_ = kMessageSeconds;
}

// Undoes m_playRoot's position and scale: with the root at x = 100 and scale 0.5, a world x of 102
// gives 4. It takes the root to be unturned and equally scaled in x and y; the floor of 1e-6
// prevents a division by 0.
rv::Vec2 CrowdGameScene::PlayPoint(const rv::GameObject* o) const {
  if (!o) return {};
  const rv::Vec3 w = o->transform().position();
  if (!m_playRoot) return {w.x, w.y};
  const rv::Vec3 origin = m_playRoot->transform().position();
  const float unit = std::max(1e-6f, std::fabs(m_playRoot->transform().lossyScale().x));
  return {(w.x - origin.x) / unit, (w.y - origin.y) / unit};
}

// ---- the bot and the dump ---------------------------------------------------------------------

bool CrowdGameScene::SwoopWouldHit() const {
  if (!m_bird || !Flying(m_bird->m_currentState)) return false;
  const rv::Vec2 b = PlayPoint(m_bird->gameObject());
  for (const Runner& r : m_runners) {
    if (!r.live || r.tumble > 0.f) continue;
    const KpEnemy* e = r.enemy;
    const rv::Vec2 at = PlayPoint(e->gameObject());
    // Time for a straight dive to reach the runner's top. From y = 4 to a runner centred at -3.2
    // that is 6.4 units, or 0.8 s at a swoop speed of 8. A runner at 2 units/s has moved 1.6 units
    // by then, and the bird must be within 0.3 of that place.
    const float t = std::max(0.f, (b.y - (at.y + kRunnerHalfHeight)) / std::fabs(m_bird->m_swoopSpeed));
    const float x = at.x - e->m_moveDirection * e->m_moveSpeed * e->m_moveSpeedMultiplier * t;
    if (std::fabs(b.x - x) < kBotReach) return true;
  }
  return false;
}

bool CrowdGameScene::DropWouldHit() const {
  if (!m_bird || m_dropTimer > 0.f || !Flying(m_bird->m_currentState)) return false;
  const rv::Vec2 b = PlayPoint(m_bird->gameObject());
  for (const Runner& r : m_runners) {
    if (!r.live || r.tumble > 0.f) continue;
    const KpEnemy* e = r.enemy;
    const rv::Vec2 at = PlayPoint(e->gameObject());
    const float fall = b.y - (at.y + kRunnerHalfHeight);
    if (fall <= 0.f) continue;
    // From fall = gravity * t² / 2: 6.4 units at 20 units/s² take sqrt(12.8 / 20) = 0.8 s. The
    // runner's drift is left out.
    const float t = std::sqrt(2.f * fall / kDropGravity);
    const float x = at.x - e->m_moveDirection * e->m_moveSpeed * e->m_moveSpeedMultiplier * t;
    if (std::fabs(b.x - x) < kBotReach) return true;
  }
  return false;
}

MiniGameBotMove CrowdGameScene::BotMove() const {
  using K = MiniGameBotMove::Kind;
  switch (m_eState) {
    case CROWD_STATE::CHOOSE:
      return {K::Tap, std::string(kVariantButtons[static_cast<size_t>(std::clamp(m_keeper.GetMode(), 0, crowdwaves::kVariants - 1))]),
              std::nullopt};
    case CROWD_STATE::OVER: return cardShown_ ? MiniGameBotMove{K::Tap, "btn_minigame_retry", std::nullopt} : MiniGameBotMove{};
    case CROWD_STATE::PLAY: break;
  }
  // Droppings first, on the runner nearest its escape; a swoop for points when one is below.
  bool danger = false;
  for (const Runner& r : m_runners) {
    if (!r.live || r.tumble > 0.f) continue;
    const float x = r.enemy->transform().localPosition().x;
    // At x = -3 a left-runner has 6.6 - 3 = 3.6 units to go, below 4.2, and counts as a danger; a
    // right-runner at x = 3 gives the same.
    const float toEdge = KpEnemy::kEscapeX + r.enemy->m_moveDirection * x;  // left-runners escape at -6.6
    if (toEdge < kBotDanger) danger = true;
  }
  if (DropWouldHit()) return {K::Tap, "btn_crowd_drop", std::nullopt};
  // With a runner in danger the bot does not dive, since a diving or climbing bird cannot drop; it
  // waits for a drop that lands.
  if (!danger && SwoopWouldHit()) return {K::Tap, "btn_crowd_swoop", std::nullopt};
  return {};
}

// The keeper can report results before Update has moved the state to OVER, so both are asked.
bool CrowdGameScene::RunGoing() const { return m_eState == CROWD_STATE::PLAY && !m_keeper.IsResults(); }

std::string CrowdGameScene::GameStateName() const {
  switch (m_eState) {
    case CROWD_STATE::CHOOSE: return "CHOOSE";
    case CROWD_STATE::PLAY: return "PLAY";
    case CROWD_STATE::OVER: return "OVER";
  }
  return "CHOOSE";
}

namespace {
const char* BirdStateName(KPCHAR_STATES s) {
  switch (s) {
    case KPCHAR_STATES::IDLE: return "IDLE";
    case KPCHAR_STATES::RUN: return "RUN";
    case KPCHAR_STATES::RUNSTRAIGHT: return "RUNSTRAIGHT";
    case KPCHAR_STATES::STEADY: return "STEADY";
    case KPCHAR_STATES::SWOOP: return "SWOOP";
    case KPCHAR_STATES::SWOOPUP: return "SWOOPUP";
    case KPCHAR_STATES::POOPRUN: return "POOPRUN";
    case KPCHAR_STATES::DIE: return "DIE";
    case KPCHAR_STATES::SUCCESS: return "SUCCESS";
  }
  return "IDLE";
}
const char* RunnerStateName(KPENEMY_STATES s) {
  switch (s) {
    case KPENEMY_STATES::IDLE: return "IDLE";
    case KPENEMY_STATES::RUN: return "RUN";
    case KPENEMY_STATES::RUNFAST: return "RUNFAST";
    case KPENEMY_STATES::DIE: return "DIE";
  }
  return "IDLE";
}
}  // namespace

void CrowdGameScene::AddDumpFields(std::vector<MiniGameField>& out) const {
  out.push_back({"wave", int64_t{m_wave}});
  // The -1 of the break between waves is given as 0.
  out.push_back({"to_spawn", int64_t{std::max(0, m_toSpawn)}});
  if (m_bird) {
    const rv::Vec2 b = PlayPoint(m_bird->gameObject());
    out.push_back({"bird_state", std::string(BirdStateName(m_bird->m_currentState))});
    out.push_back({"bird_x", double{b.x}});
    out.push_back({"bird_y", double{b.y}});
  }
  out.push_back({"runner_count", int64_t{LiveRunners()}});
  int64_t drops = 0;
  for (const rv::GameObject* d : droppings_) drops += d->activeSelf() && m_bird && d->parent() == m_bird->m_rootPoop ? 1 : 0;
  out.push_back({"droppings_falling", drops});
  out.push_back({"escaped", m_escapedRunner >= 0});
}

void CrowdGameScene::AddDumpLists(std::vector<MiniGameList>& out) const {
  MiniGameList runners{"runners", {}};
  for (const Runner& r : m_runners) {
    if (!r.live) continue;
    const rv::Vec2 at = PlayPoint(r.enemy->gameObject());
    // OUT replaces the enemy's state while a runner falls away. The direction is turned round for
    // the reader: m_moveDirection 1 runs left and is given as -1.
    runners.second.push_back({
        {"x", double{at.x}},
        {"y", double{at.y}},
        {"state", std::string(r.tumble > 0.f ? "OUT" : RunnerStateName(r.enemy->m_currentState))},
        {"direction", int64_t{r.enemy->m_moveDirection > 0.f ? -1 : 1}},
        {"team", int64_t{r.team}},
        {"chant", r.enemy->m_textChant ? r.enemy->m_textChant->text : std::string()},
        {"umbrella", r.umbrella},
    });
  }
  out.push_back(std::move(runners));
}
