/*
 * Runs the flappy mode: builds a course of pooled poles and town blocks, starts it on the first
 * press, follows the character with the camera and closes it when the run is lost. m_eModeState
 * gates this: set-up leads to IDLE, the first press to INGAME, a loss to DIE, and another set-up
 * is needed before presses count again. Each score adds one pole, so the course grows as it is
 * flown. currentX, currentXIndex and m_currentPoleY carry the course from one spawned pole to the
 * next.
 */
#include "arcade/FDGamesceneFlappy.h"

#include <algorithm>
#include <cmath>

#include "arcade/FDCharacter.h"
#include "arcade/FlightProfile.h"
#include "arcade/Parallex.h"
#include "arcade/ParallaxBg.h"
#include "arcade/PoleObject.h"
#include "arcade/Block.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "foundation/ZObjectMgr.h"
#include "shell/RunReport.h"

namespace {
constexpr float kCoinFadeDelay = 0.2f, kCoinFadeSeconds = 0.5f, kMessageRiseSeconds = 0.5f;

rv::GameObject* CameraObject() {
  rv::Camera* cam = rv::Camera::main();
  return cam ? cam->gameObject() : nullptr;
}

void SetText(rv::GameObject* obj, const char* text) {
  if (!obj) return;
  if (auto* label = obj->GetComponent<rv::TextLabel>()) label->text = text;
}
}  // namespace

// ---- the rules ----------------------------------------------------------------------------

int32_t FDGamesceneFlappy::ResolveCode(int32_t c, int32_t r) {
  // Code 0 lets the draw decide: r = 85 gives 3, r = 50 gives 2 and r = 20 gives 1, which the next
  // line raises to 2. Codes 2 and up pass through unchanged.
  if (c == 0) c = r > 70 ? 3 : (r >= 41 ? 2 : 1);
  return c == 1 ? 2 : c;
}

float FDGamesceneFlappy::GapFor(int32_t n, int32_t best) {
  // The order of the tests matters. Pole 5 gets 0.24 with a best of 3, but 0.21 with a best of 7.
  // With a best of 12, pole 9 gets 0.21, pole 10 gets 0.20 and pole 20 gets 0.19.
  if (n <= 5 && best < 5) return 0.24f;
  if (n <= 10 && best < 10) return 0.21f;
  if (n >= 20) return 0.19f;
  if (n <= 9) return 0.21f;
  return 0.20f;
}

int32_t FDGamesceneFlappy::LightStepFor(int32_t s, int32_t colors) {
  const int32_t k = static_cast<int32_t>(std::floor(static_cast<float>(s) / kPointsPerLightStep));
  // The inner max keeps the upper bound at 0 when there are no colours; std::clamp needs its
  // bounds in order.
  return std::clamp(k, 0, std::max(colors - 1, 0));
}

const char* FDGamesceneFlappy::ExclamationFor(int32_t r) {
  if (r >= 81) return "Ouch";
  if (r >= 61) return "Woops";
  if (r >= 41) return "Oh!";
  if (r >= 21) return "Noo!";
  return "Waaa";
}

// ---- creation and set-up ------------------------------------------------------------------

void FDGamesceneFlappy::Awake() {
  ZObjectMgr* pool = ZObjectMgr::Instance();
  // The pool has to know the templates before the first set-up spawns from them by name.
  for (auto [tmpl, count] : {std::pair{m_prefabPole, kPoolPoles}, std::pair{m_prefabBlock, kPoolBlocks},
                             std::pair{m_prefabCoin, kPoolCoins}})
    if (tmpl && pool) pool->AddNewObject(tmpl->name(), count, m_rootSpawnedObjects);
  // Presses are ignored in this state, and a soft set-up is not skipped as it would be in IDLE.
  m_eModeState = MODE_STATE_LEVEL::DIE;
  const auto tunings = static_cast<int32_t>(m_listSpawnTuning.size());
  // Sessions begin at a random place in the tuning list; an empty list starts at 0 and spawns no
  // poles.
  m_currentSpawnTuningCount = tunings > 0 ? engine().random().Range(0, tunings) : 0;
}

void FDGamesceneFlappy::Gamescene_Setuplevel(bool hardreset) {
  // A course that is set up and still waiting for its first press is kept unless a hard reset is
  // asked for.
  if (!hardreset && m_eModeState == MODE_STATE_LEVEL::IDLE) return;
  SetUpCourse();
  if (report()) report()->StopPlay();
}

// Shared by a new run and a continued one, so it leaves the score and the report's state alone;
// the callers deal with those.
void FDGamesceneFlappy::SetUpCourse() {
  rv::Engine& e = engine();
  continued_ = false;
  if (m_spotLight) m_spotLight->SetActive(false);
  if (m_directionalLight) m_directionalLight->gameObject()->SetActive(true);
  // Parks the message far off to the side until ShowMessage brings it back.
  if (m_objectMessage) m_objectMessage->transform().SetLocalPosition({-9999, 0, 0});
  SetLightStep(0);
  if (m_imageFullBar && report())
    m_imageFullBar->color = report()->GetCurrentCoins() < report()->GetCurrentShopPrice() ? m_colorFullBarYellow
                                                                                         : m_colorFullBarFull;
  // The character goes first, because the camera takes its x from it.
  PlaceCharacter();
  PlaceCamera(kCameraSetupOffsetX);

  gameObject()->SetActive(true);
  // Must come before the spawn loops below, which take their objects from this pool.
  if (ZObjectMgr* pool = ZObjectMgr::Instance()) pool->ResetAll();
  if (m_objectCoin) e.tweens().CancelAll(m_objectCoin);

  // The pole height needs no reset here: SpawnPole sets it for index 0.
  currentX = kFirstPoleX;
  currentXIndex = 0;
  for (int32_t i = 0; i < kPolesAtSetup; ++i) SpawnPole();
  m_currentBlockX = kFirstBlockX;
  for (int32_t i = 0; i < kBlocksAtSetup; ++i) SpawnBlock();

  transform().SetLocalEulerAngles({0, 0, 0});
  if (m_hint) m_hint->SetActive(GetTotalAttempts() == 0);
  m_eModeState = MODE_STATE_LEVEL::IDLE;
  for (Parallex* p : m_listParallax)
    if (p) p->Reset();
  if (m_parallaxCity) {
    m_parallaxCity->Clear();
    // Laid out around the camera, which PlaceCamera has already moved to its set-up position.
    if (rv::GameObject* cam = CameraObject()) m_parallaxCity->InitBackground(cam->transform().position().x);
  }
}

void FDGamesceneFlappy::Gamescene_Continue() {
  // The pool was emptied by the game scene: the same course set-up, the score and the
  // game's state stay.
  SetUpCourse();
  // Set after SetUpCourse, which clears it. The first press reads it and then leaves the score as
  // it was.
  continued_ = true;
}

void FDGamesceneFlappy::PlaceCharacter() {
  if (!Character) return;
  rv::Engine& e = engine();
  rv::GameObject* c = Character->gameObject();
  Character->Reset();
  if (report()) Character->ShowLook(report()->SafeItem());
  if (rv::GameObject* root = report() ? report()->CharacterRoot() : nullptr)
    c->transform().SetPosition(root->transform().position());
  if (rv::Rigidbody2D* body = Character->body()) {
    // Keeps gravity off the character while it waits; Move makes the body dynamic on the first
    // press.
    body->SetBodyType(rv::BodyType::Kinematic);
    body->SetVelocity({0, 0});
    body->SetAngularVelocity(0);
    const FlightProfile& p = FlightProfiles::Of(report() ? report()->GetBirdType() : 0);
    // World gravity points down, so its y is negated to pass a positive strength: -10 is handed
    // over as 10.
    if (p.setsGravity) body->SetGravityScale(FlightProfiles::BodyGravityScale(p, -e.physics().gravity().y));
  }
  e.tweens().CancelAll(c);
  const float y = c->transform().localPosition().y;
  // The bob starts from the height taken over from the character root, so it must follow the
  // placement above.
  e.tweens().MoveLocalY(c, y + kIdleBob, kIdleBobSeconds).SetLoopPingPong().SetEase(rv::Ease::InOutCubic);
}

void FDGamesceneFlappy::PlaceCamera(float offsetX) {
  rv::GameObject* cam = CameraObject();
  if (!cam || !Character) return;
  const float x = Character->transform().position().x + offsetX;
  cam->transform().SetPosition({x, kCameraY, kCameraZ});
  // The set-up offset doubles as the sign for a full set-up. The per-frame follow passes another
  // offset and moves the camera without touching its rotation or size. The exact comparison works
  // because the same constant is passed in.
  if (offsetX == kCameraSetupOffsetX) {
    cam->transform().SetLocalEulerAngles(kCameraRotation);
    rv::Camera* camera = rv::Camera::main();
    camera->orthographicSize = kCameraSize;
    camera->pixelSize = CameraStats.PixelSize;
    camera->sharpFromOrder = CameraStats.SharpFromOrder;
  }
}

// ---- spawning -----------------------------------------------------------------------------

void FDGamesceneFlappy::SpawnPole() {
  // Both lists must have entries: either can be chosen below, and the index is taken modulo the
  // chosen list's size.
  if (!m_prefabPole || m_listSpawnTuning.empty() || m_listSpawnTuningHard.empty()) return;
  rv::Engine& e = engine();
  rv::Random& rnd = e.random();
  ZObjectMgr* pool = ZObjectMgr::Instance();
  rv::GameObject* obj = pool ? pool->Spawn2D(m_prefabPole->name(), {currentX, m_currentPoleY}) : nullptr;
  PoleObject* pole = obj ? obj->GetComponent<PoleObject>() : nullptr;
  if (!pole) return;
  // i counts from 0 and picks colour, list and step; n counts from 1 and picks behaviour and gap.
  const int32_t i = currentXIndex;
  const int32_t n = i + 1;
  e.tweens().CancelAll(obj);
  pole->Reset();
  // Colour 0 for the first ten poles, 1 for the next ten, 2 from index 20 on.
  pole->SetPipeColor(std::min(i / 10, 2));

  const auto& list = i >= kHardFromIndex ? m_listSpawnTuningHard : m_listSpawnTuning;
  // The counter is wrapped by the length of the normal list, so the modulo keeps it inside a
  // shorter hard list.
  int32_t c = list[static_cast<size_t>(m_currentSpawnTuningCount) % list.size()];
  c = ResolveCode(c, rnd.Range(0, 100));
  pole->Spawn(c, i);

  // At either limit the course has to turn back; in between a draw of 51 to 99 goes down. The
  // exact comparisons hold because the clamp below assigns the limits themselves.
  bool down;
  if (m_currentPoleY == POLE_MAX_HEIGHT)
    down = true;
  else if (m_currentPoleY == POLE_MIN_HEIGHT)
    down = false;
  else
    down = rnd.Range(0, 100) >= 51;
  float step = 60.f;
  // Code 3 makes the big jumps, and they grow with the index: down 140 or up 100 as far as index
  // 20, down 150 or up 110 as far as 30.
  if (c == 3) {
    if (i <= 20)
      step = down ? 140.f : 100.f;
    else if (i <= 30)
      step = down ? 150.f : 110.f;
    else
      step = down ? 160.f : std::nextafter(120.f, 200.f);
  } else if (c == 2) {
    step = down ? rnd.Range(50.f, 70.f) : rnd.Range(50.f, 90.f);
  }
  float h = m_currentPoleY + (down ? -step : step);
  if (h >= POLE_MAX_HEIGHT) h = POLE_MAX_HEIGHT;
  if (h <= POLE_MIN_HEIGHT) h = POLE_MIN_HEIGHT;
  // The first pole ignores the random step, so a course opens at a fixed height whatever the last
  // one ended on.
  if (i == 0) h = kFirstPoleHeight;
  m_currentPoleY = h;

  currentXIndex = n;
  // Advanced before the pole is placed, so the first one stands one spacing beyond kFirstPoleX.
  // The position given to Spawn2D above is replaced here.
  currentX += kPoleSpacing;
  obj->transform().SetLocalPosition({currentX, h, 0});

  // The four behaviours are introduced five poles at a time. From pole 21 on one is drawn, with
  // equal chances, since 100 draws divide evenly by 4.
  if (n <= 5) {
    pole->Behavior_GapFixed();
  } else if (n <= 10) {
    pole->Behavior_GapFixedAnim();
  } else if (n <= 15) {
    pole->Behavior_GapMoving();
  } else if (n <= 20) {
    pole->Behavior_GapClosing();
  } else {
    switch (rnd.Range(0, 100) % 4) {
      case 0: pole->Behavior_GapFixed(); break;
      case 1: pole->Behavior_GapFixedAnim(); break;
      case 2: pole->Behavior_GapMoving(); break;
      default: pole->Behavior_GapClosing(); break;
    }
  }

  // Extends the town until it reaches past the new pole. The count limits the loop even when
  // SpawnBlock places nothing and m_previousXblock stays put.
  for (int32_t b = 0; b < kBlocksPerPole && obj->transform().position().x > m_previousXblock; ++b) SpawnBlock();

  pole->Tuning_SetGapDistance(GapFor(n, report() ? report()->GetBestScore() : 0));

  ++m_currentSpawnTuningCount;
  if (m_currentSpawnTuningCount >= static_cast<int32_t>(m_listSpawnTuning.size()) - 1) m_currentSpawnTuningCount = 0;
}

void FDGamesceneFlappy::SpawnBlock() {
  if (!m_prefabBlock) return;
  ZObjectMgr* pool = ZObjectMgr::Instance();
  rv::GameObject* obj = pool ? pool->Spawn2D(m_prefabBlock->name(), {m_currentBlockX, kBlockSpawn.y}) : nullptr;
  if (!obj) return;
  obj->transform().SetLocalPosition({m_currentBlockX, kBlockY, kBlockZ});
  // A pooled block still wears its last look, so it is dressed anew.
  if (auto* block = obj->GetComponent<Block>()) block->Reset();
  m_previousXblock = obj->transform().position().x;
  m_currentBlockX += kBlockSpacing;
}

// ---- play ---------------------------------------------------------------------------------

void FDGamesceneFlappy::Gamescene_Update() {
  if (m_eModeState != MODE_STATE_LEVEL::INGAME || !Character) return;
  const FlightProfile& p = FlightProfiles::Of(report() ? report()->GetBirdType() : 0);
  // The forward speed is renewed on each update, so drag or a bump cannot slow the run; the
  // vertical speed is left to flaps and gravity.
  if (rv::Rigidbody2D* body = Character->body(); body && p.setsForward)
    body->SetVelocity({p.forwardSpeed, body->velocity().y});
  PlaceCamera(kCameraFollowOffsetX);
  // The strips live in the far city's drifting frame: follow the camera there.
  if (m_parallaxCity)
    if (rv::GameObject* cam = CameraObject())
      m_parallaxCity->UpdateBackground(m_parallaxCity->transform().InverseTransformPoint(cam->transform().position()).x);
}

void FDGamesceneFlappy::Gamescene_ButtonDown() {
  if (m_eModeState == MODE_STATE_LEVEL::DIE) return;
  if (m_eModeState == MODE_STATE_LEVEL::IDLE) {
    m_eModeState = MODE_STATE_LEVEL::INGAME;
    if (m_hint) m_hint->SetActive(false);
    // The set-up left the best on the board: a new run counts from 0 (a continued one goes on).
    if (report() && !continued_) report()->RestartScore(0);
    // The first press releases the character (a run never starts with a dead press).
    if (Character) {
      // The idle bob drives the height, so it has to stop before the physics takes over the body.
      engine().tweens().CancelAll(Character->gameObject());
      Character->Move();
    }
  }
  for (Parallex* p : m_listParallax)
    if (p) p->StartParallax();
  if (rv::GameObject* cam = CameraObject()) engine().tweens().CancelAll(cam);
  // On the first press Move has just made the body dynamic, so that same press already flaps.
  if (Character && Character->body() && Character->body()->bodyType() == rv::BodyType::Dynamic) Character->Flap();
}

void FDGamesceneFlappy::Gamescene_Score() {
  // One pole passed, one pole added: the number still ahead stays the same.
  SpawnPole();
  const int32_t colors = static_cast<int32_t>(m_listCameraColors.size());
  const int32_t k = LightStepFor(report() ? report()->GetScore() : 0, colors);
  // The last two colour steps swap the directional light for the spotlight: with 5 colours that is
  // steps 3 and 4.
  if (k >= colors - 2) {
    if (m_spotLight) m_spotLight->SetActive(true);
    if (m_directionalLight) m_directionalLight->gameObject()->SetActive(false);
  }
  SetLightStep(k);
}

void FDGamesceneFlappy::SetLightStep(int32_t k) {
  // The step is remembered even when there is no light or no colour for it.
  lightIndex_ = k;
  if (m_directionalLight && k >= 0 && k < static_cast<int32_t>(m_listCameraColors.size()))
    m_directionalLight->color = m_listCameraColors[static_cast<size_t>(k)];
}

void FDGamesceneFlappy::Gamescene_Die() {
  // A second report of the same loss must not restart the message.
  if (m_eModeState == MODE_STATE_LEVEL::DIE) return;
  rv::Engine& e = engine();
  rv::TweenSystem& tw = e.tweens();
  if (m_objectCoin) tw.Alpha(m_objectCoin, 0.f, kCoinFadeSeconds).SetDelay(kCoinFadeDelay);
  ShowMessage(ExclamationFor(e.random().Range(0, 100)));
  for (Parallex* p : m_listParallax)
    if (p) p->StopParallax();
  m_eModeState = MODE_STATE_LEVEL::DIE;
}

void FDGamesceneFlappy::ShowMessage(const char* text) {
  if (!m_objectMessage || !Character) return;
  rv::TweenSystem& tw = engine().tweens();
  rv::Vec3 at = Character->transform().position() + rv::Vec3{kMessageOffsetX, 0, 0};
  // Caps the starting height; the rise then adds at most kMessageRise to it.
  if (at.y >= kMessageTopY) at.y = kMessageTopY;
  m_objectMessage->transform().SetPosition(at);
  if (m_objectCoin) tw.CancelAll(m_objectCoin);
  // Makes the label opaque again in case an earlier fade left it transparent.
  if (auto* label = m_objectMessage->GetComponent<rv::TextLabel>()) label->color = label->color.WithAlpha(1.f);
  tw.CancelAll(m_objectMessage);
  rv::GameObject* coin = m_objectCoin;
  // The coin's fade waits for the rise to end, its earlier tweens having been cancelled above.
  tw.MoveY(m_objectMessage, at.y + kMessageRise, kMessageRiseSeconds).SetEase(rv::Ease::OutQuad).SetOnComplete([this, coin] {
    if (coin) engine().tweens().Alpha(coin, 0.f, kCoinFadeSeconds);
  });
  SetText(m_objectMessage, text);
  SetText(m_objectMessageShadow, text);
}

void FDGamesceneFlappy::Gamescene_Unloadlevel() {
  // SetUpCourse switches the object on again.
  gameObject()->SetActive(false);
  rv::log::Debug("Unload Level");
}
