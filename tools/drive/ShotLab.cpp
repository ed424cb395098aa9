/*
 * Builds a playable court inside a private Engine, throws one shot at a time at it and reports how
 * the shot ended. The constructor assembles the play, fills the pools and runs one frame. A throw
 * then seeds the random generator, lays its line out, steps whole frames between queued pointer
 * events and reads the result off the held ball. Laying out also selects the mode that the
 * per-frame driver runs, so it has to come before the held ball is looked up. Table rows are
 * loaded on first need into the mode objects' own data, which the lab and the modes share.
 */
#include "tools/drive/ShotLab.h"

#include <algorithm>
#include <cstdio>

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
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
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
  // Null until the first MakeCurrent, so the constructor's frame drives no mode.
  FDGamesceneInstance* mode = nullptr;
  void Update() override {
    if (mode) mode->Gamescene_Update();
  }
};

// Exact, upper-case match: any other text, the empty string included, means the layout stands
// still.
bool Glides(const std::string& direction) { return direction == "X" || direction == "Y" || direction == "Z"; }

// The ring as the lab sees it: the line between the rim points' centres, in world units.
struct RingLine {
  float y = 0, left = 0, right = 0;
};
// Gives nothing when a rim object or its collider is missing. The height is the mean of both
// centres and the ends are sorted, so the hoop may face either way: centres (2, 3.0) and (1, 3.2)
// give y 3.1, left 1, right 2.
std::optional<RingLine> RingOf(const BoardManager& hoop) {
  const GameObject* front = hoop.gameObject()->FindChild("Model/RimFront");
  const GameObject* back = hoop.gameObject()->FindChild("Model/RimBack");
  const Collider2D* f = front ? front->GetComponent<Collider2D>() : nullptr;
  const Collider2D* k = back ? back->GetComponent<Collider2D>() : nullptr;
  if (!f || !k) return std::nullopt;
  const Vec2 a = f->Bounds().center(), c = k->Bounds().center();
  return RingLine{(a.y + c.y) * 0.5f, std::min(a.x, c.x), std::max(a.x, c.x)};
}
}  // namespace

// Defined here so that the header can do with forward declarations. The driver pointer does not
// own its component.
struct ShotLab::Parts {
  rv::scene::BasketballPlayParts play;
  LabDriver* driver = nullptr;
};

// The roots are set before the play is built, so anything loaded during the build is looked up in
// them. The pools need the anchors that the build returns.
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
  // Each pool is filed under its template's own name; LayOut spawns balls by that same name, and
  // the modes are given it below.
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

// The parts go first because they point at objects living in the Engine. Both types are complete
// here, which their unique_ptr members need for deletion.
ShotLab::~ShotLab() {
  parts_.reset();
  engine_.reset();
}

rv::scene::BasketballPlayParts& ShotLab::play() { return parts_->play; }

int32_t ShotLab::modeCount() const { return static_cast<int32_t>(parts_->play.modes.size()); }

std::vector<ShotLine> ShotLab::Lines(std::optional<int32_t> mode) const {
  std::vector<ShotLine> lines;
  for (int32_t m = 0; m < modeCount(); ++m) {
    // A mode number outside the list matches nothing, so the result is then empty.
    if (mode && *mode != m) continue;
    if (m == rv::scene::modes::kLevelMode) {
      for (int32_t level = 1; level <= FDZaviraBasket::kTableLevels; ++level) lines.push_back({m, level});
    } else if (m == rv::scene::modes::kShooterMode) {
      FDShooterMode* s = parts_->play.shooterMode;
      // The table belongs to the mode object, not to the lab, which is why this const method can
      // fill it.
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

// Besides finding the fault, this loads the table of the line's mode. GlidePeriod and Describe
// call it first and rely on that, and on the row existing, when they read the row again. Modes
// without a table have no problem to report.
std::string ShotLab::LineProblem(const ShotLine& line) {
  std::string error;
  if (line.mode == rv::scene::modes::kLevelMode) {
    FDZaviraBasket* z = parts_->play.levelMode;
    if (z->m_data.empty()) z->m_data = CSVReaderPlus::Read(FDZaviraBasket::kTable);
    std::optional<int32_t> row = z->RowOfLevel(line.level);
    if (!row) return "no row for level " + std::to_string(line.level);
    auto r = LevelRow::Read(z->m_data, static_cast<size_t>(*row), &error);
    // The camera number is an index, so with 5 settings only 0 to 4 pass. When the row itself
    // could not be read, this test is skipped and the reader's message is returned.
    if (r && (r->Camera < 0 || r->Camera >= static_cast<int32_t>(z->m_listOfCameraSettings.size())))
      return "level_data: row " + std::to_string(*row) + ", column \"Camera\": no such camera setting";
  } else if (line.mode == rv::scene::modes::kShooterMode) {
    FDShooterMode* s = parts_->play.shooterMode;
    if (s->m_data.empty()) s->m_data = CSVReaderPlus::Read(FDShooterMode::kTable);
    ShooterRow::Read(s->m_data, static_cast<size_t>(line.level), &error);
  }
  return error;
}

// A full cycle is one leg out and one leg back. MovementSpeed is used as the seconds of one leg,
// so a row with 1.5 repeats after 3 seconds.
float ShotLab::GlidePeriod(const ShotLine& line) {
  using namespace rv::scene::modes;
  if (line.mode == kStepBack) return 2.f * FDStepBack::kGlideLeg;
  if (line.mode == kAccuracyCourt) return 2.f * FDAccuracyCourt::kDriftLeg;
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

// Every step advances by the same fixed time, so counts of frames stand for lengths of time.
void ShotLab::Frame() { engine_->Frame(Time::kHeadlessFrame); }

// `mode` must be an index into the built modes. Asking for the current mode again does nothing, so
// lines of one mode follow each other without an unload. The old mode is unloaded before it is
// deactivated.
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
  // Spawns as many times as the pool has balls, because a throw that timed out leaves its ball
  // alive.
  for (int i = 0; i < kBallPool; ++i)
    if (GameObject* b = pool->Spawn(parts_->play.anchors.ball->name()))
      if (auto* ball = b->GetComponent<SBBall>()) ball->MarkFree();
  // Only a level sets the world's gravity; every other mode plays under the court's own.
  rv::scene::ApplyWorldPhysics(e, CourtPhysicsDef{});
  e.prefs().SetInt(mode->AttemptsKey(), 0);
  // The level is handed over through the stored score, so it must be written before the set-up
  // call below.
  if (line.mode == kLevelMode) e.prefs().SetInt(mode->ScoreKey(), line.level);
  mode->Gamescene_Setuplevel(true);
  // Placed after the general set-up, so the requested row is the one that stands.
  if (line.mode == kShooterMode) parts_->play.shooterMode->PlaceRow(line.level);
}

SBBall* ShotLab::HeldBall() const { return HeldBallOf(parts_->driver->mode); }

// Table lines are described from their row alone. The other modes are laid out first, because the
// scale is read from the standing hoop, so the call then changes the court.
std::string ShotLab::Describe(const ShotLine& line) {
  using namespace rv::scene::modes;
  if (!LineProblem(line).empty()) return "";
  char buf[160];
  auto words = [&buf](float gravity, float scale, const std::string& glide, float speed, float tilt, bool boardless) {
    std::snprintf(buf, sizeof buf, "gravity=%g scale=%g glide=%s leg=%g tilt=%g board=%d", gravity, scale,
                  Glides(glide) ? glide.c_str() : "-", Glides(glide) ? speed : 0.f, tilt, boardless ? 0 : 1);
    return std::string(buf);
  };
  const CourtPhysicsDef court;
  if (line.mode == kLevelMode) {
    FDZaviraBasket* z = parts_->play.levelMode;
    auto r = LevelRow::Read(z->m_data, static_cast<size_t>(*z->RowOfLevel(line.level)), nullptr);
    return words(r->Gravity, FDZaviraBasket::kLevelScale, r->IsMoving, r->MovementSpeed, r->RotateX, r->Boardless);
  }
  if (line.mode == kShooterMode) {
    auto r = ShooterRow::Read(parts_->play.shooterMode->m_data, static_cast<size_t>(line.level), nullptr);
    return words(court.gravity, static_cast<float>(r->BoardSize), r->IsMoving, r->MovementSpeed, 0, r->Boardless);
  }
  LayOut(line);
  const BoardManager* hoop = line.mode == kAccuracyCourt ? parts_->play.driftBasket : parts_->play.hoop;
  const bool glides = GlidePeriod(line) > 0.f;
  // Halving the period gives back one leg, the unit the table rows use: a period of 3 seconds
  // prints leg=1.5.
  return words(court.gravity, hoop->transform().localScale().x, glides ? "X" : "", GlidePeriod(line) / 2, 0, false);
}

ShotOutcome ShotLab::Shoot(const ShotLine& line, int holdFrames, int waitFrames, uint64_t seed, int timeoutFrames) {
  Engine& e = *engine_;
  // Seeding comes before the layout, so random draws made while laying out repeat with the seed
  // too.
  e.random().Seed(seed);
  LayOut(line);
  // For a gliding hoop or shooter, the wait decides at which phase the press falls.
  for (int i = 0; i < waitFrames; ++i) Frame();
  ShotOutcome out;
  SBBall* ball = HeldBall();
  // With no ball to throw, the outcome keeps its defaults: not scored, not unresolved, 0 flight
  // frames.
  if (!ball) return out;
  Input& in = e.input();
  const Vec2 at = in.playAreaPoint();
  in.Queue({InputEvent::Type::PointerDown, at});
  for (int i = 0; i < holdFrames; ++i) Frame();
  // The release is only queued here; the first frame of the loop below takes it in, and that frame
  // counts as flight frame 1.
  in.Queue({InputEvent::Type::PointerUp, at});
  const BoardManager* hoop = line.mode == rv::scene::modes::kAccuracyCourt ? parts_->play.driftBasket : parts_->play.hoop;
  bool cameDown = false;
  std::optional<RingLine> lastRing = RingOf(*hoop);
  Vec2 last{ball->transform().position().x, ball->transform().position().y};
  for (int f = 0; f < timeoutFrames; ++f) {
    Frame();
    const Vec2 now{ball->transform().position().x, ball->transform().position().y};
    // Against the ring as it was and as it is: a gliding hoop moves between the two frames.
    const std::optional<RingLine> ring = RingOf(*hoop);
    // A crossing needs the ball above the old ring and at or below the new one: with the ring at
    // 3.0, a fall from 3.1 to 2.9 counts, while a rise does not.
    if (ring && lastRing && last.y > lastRing->y && now.y <= ring->y) {
      // The sideways position is taken halfway between the two frames: moving from 1.0 to 1.2 is
      // tested at 1.1, strictly between the rim centres. Once seen, the crossing is remembered,
      // since the ball may report its basket in a later frame.
      const float x = last.x + (now.x - last.x) * 0.5f;
      cameDown = cameDown || (x > ring->left && x < ring->right);
    }
    lastRing = ring;
    last = now;
    // Tested before the alive flag, so a ball that scores and ends in the same frame counts as a
    // basket.
    if (ball->m_DidScore) {
      out.scored = cameDown;
      if (!cameDown) log::Warn("shot lab: mode {} level {} hold {}: a basket that never came down through the ring",
                               line.mode, line.level, holdFrames);
      out.clean = out.scored && ball->m_isRingless;
      out.flightFrames = f + 1;
      return out;
    }
    // The shot ended without a basket: a miss, with only the flight length filled in.
    if (!ball->m_IsStillAlive) {
      out.flightFrames = f + 1;
      return out;
    }
  }
  // The ball is left as it is; the next layout clears it away.
  out.unresolved = true;
  out.flightFrames = timeoutFrames;
  return out;
}

}  // namespace rv::basketball
