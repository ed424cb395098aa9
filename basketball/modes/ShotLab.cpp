/*
 * Plays single shots in a private engine, without a game scene, and reports whether they score.
 * The constructor builds the court, the modes and the object pools; LabDriver then updates the
 * current mode each frame. Shoot seeds the random numbers, lays the line out, waits, presses and
 * releases through the input queue, and steps frames until the ball scores, dies, can no longer
 * reach its next zone or the time runs out. Lines, LineProblem and GlidePeriod read the mode
 * tables, which are loaded on first use and kept in the modes.
 */
#include "basketball/modes/ShotLab.h"

#include <algorithm>

#include "basketball/BoardManager.h"
#include "basketball/PhysicalSetup.h"
#include "basketball/SBBall.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "basketball/modes/FDShooterMode.h"
#include "basketball/modes/FDStepBack.h"
#include "basketball/modes/FDZaviraBasket.h"
#include "basketball/modes/LevelRows.h"
#include "basketball/modes/ModeShotState.h"
#include "basketball/modes/TimedShootOut.h"
#include "basketball/modes/CourtShotMode.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PrefStore.h"
#include "engine/render/Camera.h"
#include "foundation/ZObjectMgr.h"
#include "scene/basketball/HoopBuilder.h"
#include "scene/basketball/modes/ModeLayout.h"
#include "scene/basketball/modes/ModeScene.h"

namespace rv::basketball {

namespace {
constexpr int kBallPool = 10;  // as the game scene fills its pools
constexpr int kShadowPool = 10;
constexpr int kSparkPool = 20;

// Drives the current mode every frame, as the game scene does during play.
class LabDriver : public Component {
 public:
  // nullptr until the first MakeCurrent, so the frame run by the constructor updates no mode.
  FDGamesceneInstance* mode = nullptr;
  void Update() override {
    if (mode) mode->Gamescene_Update();
  }
};

bool Glides(const std::string& direction) { return direction == "X" || direction == "Y" || direction == "Z"; }

// A thrown ball can still reach a zone only if its energy lifts it there. Rebounds lose
// energy, except that a rim or board contact may speed a ball up by up to 1/0.95: the bound
// allows for that, plus a margin, plus the vertical glide of a moving hoop.
constexpr float kEnergyAllowance = 1.25f;
constexpr float kReachMargin = 40.f;     // scene units
constexpr float kGlideMargin = 120.f;    // covers every vertical glide of the tables
constexpr int kLaunchFrames = 3;         // frames after the release before the ball has its speed

// Without a collider the bottom counts as immensely low, so the ball is taken to be within reach
// and the shot runs on.
float ZoneBottom(const GameObject* zone) {
  const Collider2D* c = zone ? zone->GetComponent<Collider2D>() : nullptr;
  return c ? c->Bounds().min.y : -1e9f;
}

// Whether `ball`, flying, can never enter the zone it needs next.
bool OutOfReach(const SBBall& ball, const BoardManager& hoop, float gravity, float margin) {
  const Rigidbody2D* rb = ball.m_rigidbody;
  if (!rb || rb->bodyType() != BodyType::Dynamic) return false;
  const Vec2 v = rb->velocity();
  const float g = gravity * rb->gravityScale();
  if (g <= 0.f) return false;
  // The height still to be gained is v²/(2g), taken from the whole speed because a rebound can
  // turn sideways motion into upward motion. At speed 1000 under g 1000 that is 500, and 625 with
  // the allowance.
  const float reach = ball.transform().position().y + kEnergyAllowance * (v.x * v.x + v.y * v.y) / (2.f * g);
  const GameObject* zone = ball.m_tag.empty() ? hoop.m_objEnterNet : hoop.m_objExitNet;
  const float radius = ball.m_collider ? ball.m_collider->Bounds().size().y * 0.5f : 0.f;
  return reach + radius < ZoneBottom(zone) - margin;
}
}  // namespace

struct ShotLab::Parts {
  rv::scene::BasketballPlayParts play;
  LabDriver* driver = nullptr;
};

// The resource roots are set before the scene is built, so that resources can be found from then
// on. The pools are registered under the templates' own names, and the modes are given the ball's
// pool name below to spawn by.
ShotLab::ShotLab(const std::vector<std::filesystem::path>& resourceRoots) {
  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  e.resources().SetRoots(resourceRoots);
  parts_ = std::make_unique<Parts>();
  GameObject* camera = e.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<Camera>();
  parts_->play = rv::scene::BuildBasketballPlay(e);
  const rv::scene::PoolAnchors& a = parts_->play.anchors;
  ZObjectMgr* pool = ZObjectMgr::Instance();
  pool->AddNewObject(a.ball, kBallPool, a.ball->name());
  pool->AddNewObject(a.shadow, kShadowPool, a.shadow->name());
  pool->AddNewObject(a.spark, kSparkPool, a.spark->name());
  // Without a game scene the modes keep the template name they are given.
  for (FDGamesceneInstance* m : parts_->play.modes) {
    if (auto* t = dynamic_cast<TimedShootOut*>(m)) t->m_templateBallName = a.ball->name();
    if (auto* t = dynamic_cast<CourtShotMode*>(m)) t->m_templateBallName = a.ball->name();
    if (auto* t = dynamic_cast<FDStepBack*>(m)) t->m_templateBallName = a.ball->name();
    if (auto* t = dynamic_cast<AimedShotMode*>(m)) t->m_templateBallName = a.ball->name();
    if (auto* t = dynamic_cast<FDAccuracyCourt*>(m)) t->m_templateBallName = a.ball->name();
  }
  parts_->driver = e.CreateObject("LabDriver")->AddComponent<LabDriver>();
  Frame();
}

// The parts point at objects of the engine, so they are dropped before it.
ShotLab::~ShotLab() {
  parts_.reset();
  engine_.reset();
}

rv::scene::BasketballPlayParts& ShotLab::play() { return parts_->play; }

int32_t ShotLab::modeCount() const { return static_cast<int32_t>(parts_->play.modes.size()); }

std::vector<ShotLine> ShotLab::Lines(std::optional<int32_t> mode) const {
  std::vector<ShotLine> lines;
  for (int32_t m = 0; m < modeCount(); ++m) {
    if (mode && *mode != m) continue;
    if (m == rv::scene::modes::kLevelMode) {
      for (int32_t level = 1; level <= FDZaviraBasket::kTableLevels; ++level) lines.push_back({m, level});
    } else if (m == rv::scene::modes::kShooterMode) {
      FDShooterMode* s = parts_->play.shooterMode;
      if (s->m_data.empty()) s->m_data = CSVReaderPlus::Read(FDShooterMode::kTable);
      const auto rows = static_cast<int32_t>(s->m_data.size());
      // At least the rows the bands draw from, so that a short table shows up as failing lines.
      for (int32_t row = 0; row < std::max(rows, 45); ++row) lines.push_back({m, row});
    } else {
      lines.push_back({m, 0});
    }
  }
  return lines;
}

// Returns an empty string when no problem is found, otherwise the row reader's message or one made
// here. As a side effect it loads the table of the line's mode.
std::string ShotLab::LineProblem(const ShotLine& line) {
  std::string error;
  if (line.mode == rv::scene::modes::kLevelMode) {
    FDZaviraBasket* z = parts_->play.levelMode;
    if (z->m_data.empty()) z->m_data = CSVReaderPlus::Read(FDZaviraBasket::kTable);
    std::optional<int32_t> row = z->RowOfLevel(line.level);
    if (!row) return "no row for level " + std::to_string(line.level);
    auto r = LevelRow::Read(z->m_data, static_cast<size_t>(*row), &error);
    if (r && (r->Camera < 0 || r->Camera >= static_cast<int32_t>(z->m_listOfCameraSettings.size())))
      return "level_data: row " + std::to_string(*row) + ", column \"Camera\": no such camera setting";
  } else if (line.mode == rv::scene::modes::kShooterMode) {
    FDShooterMode* s = parts_->play.shooterMode;
    if (s->m_data.empty()) s->m_data = CSVReaderPlus::Read(FDShooterMode::kTable);
    ShooterRow::Read(s->m_data, static_cast<size_t>(line.level), &error);
  }
  return error;
}

// Seconds for one trip there and back, or 0 for a still hoop. MovementSpeed serves as the time of
// one leg, so 1.5 gives a period of 3 s.
float ShotLab::GlidePeriod(const ShotLine& line) {
  using namespace rv::scene::modes;
  if (line.mode == kStepBack) return 2.f * FDStepBack::kGlideLeg;
  if (line.mode == kAccuracyCourt) return 2.f * FDAccuracyCourt::kDriftLeg;
  // Must stay ahead of the reads below: it loads the tables and rules out a level without a row,
  // whose empty optional would otherwise be dereferenced.
  if (!LineProblem(line).empty()) return 0.f;
  if (line.mode == kLevelMode) {
    FDZaviraBasket* z = parts_->play.levelMode;
    auto r = LevelRow::Read(z->m_data, static_cast<size_t>(*z->RowOfLevel(line.level)), nullptr);
    return r && Glides(r->IsMoving) ? 2.f * r->MovementSpeed : 0.f;
  }
  if (line.mode == kShooterMode) {
    auto r = ShooterRow::Read(parts_->play.shooterMode->m_data, static_cast<size_t>(line.level), nullptr);
    return r && Glides(r->IsMoving) ? 2.f * r->MovementSpeed : 0.f;
  }
  return 0.f;
}

// Steps a fixed time rather than real time, so that a hold counted in frames lasts equally long on
// a slow or a fast machine.
void ShotLab::Frame() { engine_->Frame(Time::kHeadlessFrame); }

// The old mode is unloaded before its object is switched off, then only the new mode's object is
// active. For the mode already current nothing happens; LayOut sets the level up again in any
// case.
void ShotLab::MakeCurrent(int32_t mode) {
  const auto& modes = parts_->play.modes;
  if (current_ == mode) return;
  if (current_ >= 0) modes[static_cast<size_t>(current_)]->Gamescene_Unloadlevel();
  for (size_t i = 0; i < modes.size(); ++i) modes[i]->gameObject()->SetActive(static_cast<int32_t>(i) == mode);
  current_ = mode;
  parts_->driver->mode = modes[static_cast<size_t>(mode)];
}

void ShotLab::LayOut(const ShotLine& line) {
  using namespace rv::scene::modes;
  Engine& e = *engine_;
  MakeCurrent(line.mode);
  FDGamesceneInstance* mode = parts_->play.modes[static_cast<size_t>(line.mode)];
  // As the game scene sets a run up: every pooled object back, no ball still in play.
  ZObjectMgr* pool = ZObjectMgr::Instance();
  pool->ResetAll();
  for (int i = 0; i < kBallPool; ++i)
    if (GameObject* b = pool->Spawn(parts_->play.anchors.ball->name()))
      if (auto* ball = b->GetComponent<SBBall>()) ball->MarkFree();
  // Only a level sets the world's gravity; every other mode plays under the court's own.
  rv::scene::ApplyWorldPhysics(e, CourtPhysicsDef{});
  e.prefs().SetInt(mode->AttemptsKey(), 0);
  // The level mode receives its level through the saved score, so this must be written before the
  // setup. PlaceRow, in contrast, follows the setup, so that the wanted row is the one left
  // standing.
  if (line.mode == kLevelMode) e.prefs().SetInt(mode->ScoreKey(), line.level);
  mode->Gamescene_Setuplevel(true);
  if (line.mode == kShooterMode) parts_->play.shooterMode->PlaceRow(line.level);
}

SBBall* ShotLab::HeldBall() const { return HeldBallOf(parts_->driver->mode); }

ShotOutcome ShotLab::Shoot(const ShotLine& line, int holdFrames, int waitFrames, uint64_t seed, int timeoutFrames) {
  Engine& e = *engine_;
  // Seeded before the layout, so that random choices made during the setup repeat as well.
  e.random().Seed(seed);
  LayOut(line);
  for (int i = 0; i < waitFrames; ++i) Frame();
  ShotOutcome out;
  SBBall* ball = HeldBall();
  if (!ball) return out;
  Input& in = e.input();
  const Vec2 at = in.playAreaPoint();
  // Both events take effect as frames run: the press with the first hold frame, the release with
  // the first frame of the loop below. The hold thus spans holdFrames frames.
  in.Queue({InputEvent::Type::PointerDown, at});
  for (int i = 0; i < holdFrames; ++i) Frame();
  in.Queue({InputEvent::Type::PointerUp, at});
  const BoardManager* hoop = line.mode == rv::scene::modes::kAccuracyCourt ? parts_->play.driftBasket : parts_->play.hoop;
  const float margin = kReachMargin + (GlidePeriod(line) > 0.f ? kGlideMargin : 0.f);
  for (int f = 0; f < timeoutFrames; ++f) {
    Frame();
    // Leaving early saves simulating a sure miss to its end. The test starts at f = 3, the fourth
    // frame after the release: sooner, a ball without its full speed would make a good throw look
    // hopeless. Gravity is negated because OutOfReach wants the downward pull as a positive
    // number.
    if (f >= kLaunchFrames && !ball->m_DidScore && ball->m_IsStillAlive &&
        OutOfReach(*ball, *hoop, -e.physics().gravity().y, margin)) {
      out.flightFrames = f + 1;
      return out;
    }
    if (ball->m_DidScore) {
      out.scored = true;
      out.clean = ball->m_isRingless;
      out.flightFrames = f + 1;
      return out;
    }
    if (!ball->m_IsStillAlive) {
      out.flightFrames = f + 1;
      return out;
    }
  }
  out.flightFrames = timeoutFrames;
  return out;
}

}  // namespace rv::basketball
