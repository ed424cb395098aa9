// Temporary probe (to be removed).
#include <gtest/gtest.h>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include "basketball/modes/ShotChecker.h"
#include "engine/core/Resources.h"

// Prints one strip per shot line, one character for each hold from 6 to 120 frames: 'S' is a clean
// basket, 's' another basket, '.' a miss. The character at index 20 therefore stands for a hold of
// 26 frames. Like all tests here it is skipped unless gtest is told to run disabled tests.
TEST(DISABLED_Probe, Modes) {
  const char* m = std::getenv("PROBE_MODE");
  int mode = m ? std::atoi(m) : 1;
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  auto t0 = std::chrono::steady_clock::now();
  int shots = 0;
  for (const auto& line : lab.Lines(mode)) {
    // Lines skipped here do not reach the PROBE_ONE break below, so with both variables set the
    // one strip printed is that of the chosen level.
    if (std::getenv("PROBE_LEVEL") && line.level != std::atoi(std::getenv("PROBE_LEVEL"))) continue;
    std::string s;
    for (int k = 6; k <= 120; ++k) {
      auto o = lab.Shoot(line, k, 3, 1);
      ++shots;
      s += o.scored ? (o.clean ? 'S' : 's') : '.';
    }
    std::cout << "mode " << line.mode << " level " << line.level << " " << s << "\n";
    if (std::getenv("PROBE_ONE")) break;
  }
  auto t1 = std::chrono::steady_clock::now();
  std::cout << shots << " shots " << std::chrono::duration<double>(t1 - t0).count() << " s\n";
}
// Runs the whole shot check with the shipped resources. A variable that is not set leaves the
// default of its option in place. The callback gets each line's result and prints the reason under
// those that break the rule.
TEST(DISABLED_Probe, Check) {
  const char* m = std::getenv("PROBE_MODE");
  rv::basketball::ShotCheckOptions o;
  if (m) o.mode = std::atoi(m);
  if (std::getenv("PROBE_FIRST")) o.firstLevel = std::atoi(std::getenv("PROBE_FIRST"));
  if (std::getenv("PROBE_LAST")) o.lastLevel = std::atoi(std::getenv("PROBE_LAST"));
  o.resourceRoots = {std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"};
  auto t0 = std::chrono::steady_clock::now();
  int code = rv::basketball::CheckShots(o, std::cout, [](const rv::basketball::LineResult& r) {
    if (!r.meetsRule()) std::cout << "   ^ FAILS " << r.problem << "\n";
  });
  auto t1 = std::chrono::steady_clock::now();
  std::cout << "exit " << code << " " << std::chrono::duration<double>(t1 - t0).count() << " s\n";
}
#include "basketball/BoardManager.h"
#include "basketball/modes/FDAccuracyCourt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
// Samples the moving basket of mode 7 every half second (30 frames of 1/60 s), from 0 to 3.5 s,
// together with the bounds of its exit sensor, so the drift of both can be compared.
TEST(DISABLED_Probe, Drift) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  // The outcome is dropped; the throw is there to bring mode 7 into play before its instance is
  // used.
  lab.Shoot({7, 0}, 10, 3, 1);
  auto* acc = FDAccuracyCourt::instance;
  for (int i = 0; i < 8; ++i) {
    auto p = acc->m_rootBasket->transform().position();
    auto* exit = acc->m_rootBasket->GetComponent<BoardManager>()->m_objExitNet;
    auto b = exit->GetComponent<rv::Collider2D>()->Bounds();
    std::cout << "t=" << i * 0.5 << " basket " << p.x << "," << p.y << "," << p.z << " exit bounds x " << b.min.x << ".." << b.max.x << " y " << b.min.y << "\n";
    for (int f = 0; f < 30; ++f) lab.engine().Frame(1.f / 60);
  }
}
// Shows how the scoring holds shift with the point of the glide at which the press comes. Needs
// PROBE_MODE, which has no fallback; the level falls back to 0.
TEST(DISABLED_Probe, Phases) {
  int mode = std::atoi(std::getenv("PROBE_MODE"));
  int level = std::getenv("PROBE_LEVEL") ? std::atoi(std::getenv("PROBE_LEVEL")) : 0;
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  float period = lab.GlidePeriod({mode, level});
  int n = 12;
  for (int i = 0; i < n; ++i) {
    // Spreads the 12 waits evenly over one glide, in frames, after a base of 3. With a period of 2
    // s, step 3 waits 3 + 120 * 3 / 12 = 33 frames. A period of 0 makes every wait 3.
    int wait = 3 + int(period * 60 * i / n);
    std::string s;
    for (int k = 40; k <= 110; ++k) {
      auto o = lab.Shoot({mode, level}, k, wait, 1 + i);
      s += o.scored ? (o.clean ? 'S' : 's') : '.';
    }
    std::cout << "phase " << i << " wait " << wait << " " << s << "\n";
  }
}
#include "basketball/modes/FDStepBack.h"
// Tries 15 places for the step-back mode and prints the checker's line for each, marked OK when it
// meets the rule.
TEST(DISABLED_Probe, StepBackGeometry) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  lab.Shoot({6, 0}, 10, 3, 1);
  for (float dx : {30.f, 40.f, 50.f, 60.f, 70.f})
    for (float dy : {-18.8f, -12.f, -6.f}) {
      // Moves the mode's root object, so everything parented to it shifts along.
      FDStepBack::instance->gameObject()->transform().SetPosition({dx, dy, 0});
      auto r = rv::basketball::CheckLine(lab, {6, 0});
      std::cout << "dx " << dx << " dy " << dy << " " << rv::basketball::FormatLine(r) << (r.meetsRule() ? " OK" : "") << "\n";
    }
}
#include "basketball/modes/CourtShotMode.h"
#include "basketball/modes/TimedShootOut.h"
// Slides the ball's spawn point of one court mode along x at a fixed height and checks each spot.
// PROBE_MODE is required and has to be 1, 3, 4, 5 or 7, the entries of the name table that are
// filled.
TEST(DISABLED_Probe, SpotScan) {
  int mode = std::atoi(std::getenv("PROBE_MODE"));
  float y = std::getenv("PROBE_Y") ? std::atof(std::getenv("PROBE_Y")) : -68.8f;
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  lab.Shoot({mode, 0}, 10, 3, 1);
  rv::GameObject* spot = nullptr;
  for (auto* g : {rv::Engine::Get().FindIncludingInactive("FDShootOut"), rv::Engine::Get().FindIncludingInactive("FD3ptShootOut"),
                  rv::Engine::Get().FindIncludingInactive("FDHalfCourt"), rv::Engine::Get().FindIncludingInactive("FDFullCourt"),
                  rv::Engine::Get().FindIncludingInactive("FDAccuracyCourt")}) (void)g;
  const char* names[] = {"", "FDShootOut", "", "FD3ptShootOut", "FDHalfCourt", "FDFullCourt", "", "FDAccuracyCourt"};
  // The lookup includes inactive objects, so a mode that is switched off is found as well.
  spot = rv::Engine::Get().FindIncludingInactive(names[mode])->FindChild("SpawnPoint");
  float step = std::getenv("PROBE_STEP") ? std::atof(std::getenv("PROBE_STEP")) : 20.f;
  // The default step of 20 gives 11 spots. PROBE_STEP has to be above 0, or x never passes 40.
  for (float x = -160; x <= 40; x += step) {
    spot->transform().SetLocalPosition({x, y, 0});
    auto r = rv::basketball::CheckLine(lab, {mode, 0});
    auto b = rv::basketball::BestWindow(r.windows);
    std::cout << "x " << x << " y " << y << " " << rv::basketball::FormatLine(r) << (b ? " best " + std::to_string(b->width()) + " c " + std::to_string(b->centreSeconds()) : "") << "\n";
  }
}
// Scans 30 spawn points, 3 heights by 10 places along x, for one size of the basket. PROBE_SCALE
// is required and applies to all three axes.
TEST(DISABLED_Probe, AccuracyScan) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  lab.Shoot({7, 0}, 10, 3, 1);
  float scale = std::atof(std::getenv("PROBE_SCALE"));
  auto* acc = FDAccuracyCourt::instance;
  acc->m_rootBasket->transform().SetLocalScale({scale, scale, scale});
  rv::GameObject* spot = acc->m_spawnPoint;
  for (float y : {-50.f, -30.f, -10.f})
    for (float x = -60; x <= 30; x += 10) {
      spot->transform().SetLocalPosition({x, y, 0});
      auto r = rv::basketball::CheckLine(lab, {7, 0});
      auto b = rv::basketball::BestWindow(r.windows);
      std::cout << "s " << scale << " x " << x << " y " << y << " " << rv::basketball::FormatLine(r) << (b ? " best " + std::to_string(b->width()) + " c " + std::to_string(b->centreSeconds()) : "") << "\n";
    }
}
#include "basketball/modes/FDZaviraBasket.h"
#include <fstream>
#include <sstream>
// Builds a level row in memory under the same column names as level_data.csv. Gravity is fixed at
// 100, and Boardless is stored as the text TRUE or FALSE, just as the file spells it.
static CSVReaderPlus::Row LevelRowOf(float by, float bx, int cam, float sens, const std::string& ang, float rot, float speed,
                                     const std::string& moving, bool boardless) {
  CSVReaderPlus::Row r;
  r["BoardY"] = CsvValue(by); r["BallX"] = CsvValue(bx); r["Camera"] = CsvValue(cam); r["Gravity"] = CsvValue(100);
  r["Sensitivity"] = CsvValue(sens); r["Angle"] = CsvValue(ang); r["RotateX"] = CsvValue(rot);
  r["MovementSpeed"] = CsvValue(speed); r["IsMoving"] = CsvValue(moving); r["Boardless"] = CsvValue(std::string(boardless ? "TRUE" : "FALSE"));
  return r;
}
// Checks 75 layouts (5 board heights, 5 ball places, 3 sensitivities) by overwriting row 0, the
// row level 1 plays. Only the loaded table changes, not the file. PROBE_ANGLE is required.
TEST(DISABLED_Probe, LevelScan) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  lab.Shoot({0, 1}, 10, 3, 1);
  auto* z = FDZaviraBasket::instance;
  std::string ang = std::getenv("PROBE_ANGLE");
  // Only the presence of the variable counts: PROBE_BOARDLESS=0 also removes the board.
  bool boardless = std::getenv("PROBE_BOARDLESS") != nullptr;
  float rot = std::getenv("PROBE_ROT") ? std::atof(std::getenv("PROBE_ROT")) : 0.f;
  for (float by : {30.f, 50.f, 70.f, 90.f, 110.f})
    for (float bx : {-150.f, -100.f, -50.f, 0.f, 40.f})
      for (float sens : {0.7f, 1.f, 1.3f}) {
        z->m_data[0] = LevelRowOf(by, bx, 0, sens, ang, rot, 0, "", boardless);
        auto r = rv::basketball::CheckLine(lab, {0, 1});
        auto b = rv::basketball::BestWindow(r.windows);
        std::cout << "R by " << by << " bx " << bx << " sens " << sens << " " << ang << " " << rv::basketball::FormatLine(r)
                  << (b ? " best " + std::to_string(b->width()) + " c " + std::to_string(b->centreSeconds()) : " best 0") << "\n";
      }
}

// Checks a single layout given through the environment, again in the row of level 1. Each value
// has a default, so one variable can be changed at a time. BL has to be exactly "1" to remove the
// board.
TEST(DISABLED_Probe, LevelOne) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  lab.Shoot({0, 1}, 10, 3, 1);
  auto* z = FDZaviraBasket::instance;
  auto env = [](const char* n, const char* d) { const char* v = std::getenv(n); return std::string(v ? v : d); };
  z->m_data[0] = LevelRowOf(std::stof(env("BY", "50")), std::stof(env("BX", "-50")), 0, std::stof(env("SENS", "1")), env("ANG", "Normal"),
                            std::stof(env("ROT", "0")), std::stof(env("SPEED", "0")), env("MOV", ""), env("BL", "") == "1");
  auto r = rv::basketball::CheckLine(lab, {0, 1});
  auto b = rv::basketball::BestWindow(r.windows);
  std::cout << "ONE " << rv::basketball::FormatLine(r) << (b ? " best " + std::to_string(b->width()) : " best 0") << "\n";
  // Printed after the check, so the angles and sensor bounds are those of the hoop as the last
  // shot left it.
  if (env("TRACE", "") == "1") {
    auto* hoop = BoardManager::Instance();
    std::cout << "hoop euler " << hoop->transform().eulerAngles().x << "," << hoop->transform().eulerAngles().y << "," << hoop->transform().eulerAngles().z << "\n";
    for (auto* c : {hoop->m_objEnterNet, hoop->m_objExitNet}) { auto bb = c->GetComponent<rv::Collider2D>()->Bounds(); std::cout << c->name() << " " << bb.min.x << ".." << bb.max.x << " , " << bb.min.y << ".." << bb.max.y << "\n"; }
  }
}
#include "basketball/modes/FDShooterMode.h"
#include "scene/basketball/modes/ModeScene.h"
#include <random>
namespace {
// One candidate row for either table. The camera and the rotation reach only the level table, the
// size only the shooter table.
struct Cand {
  float by, bx; int cam; float sens; std::string ang; float rot, speed; std::string mov; bool boardless; int size = 110;
};
// %g drops trailing zeros, so 50 prints as "50" and 2.3 as "2.3". Negative zero is turned into
// plain zero: rounding a ball place of -2 to steps of 5 gives -0, which would otherwise print as
// "-0".
std::string Fmt(float v) { char b[32]; std::snprintf(b, sizeof b, "%g", v + 0.0f == 0.f ? 0.f : v); return b; }
// The order of the fields has to stay that of the level table's header, with gravity as the
// constant 100 in fourth place.
std::string LevelCsv(const Cand& c) {
  return Fmt(c.by) + "," + Fmt(c.bx) + "," + std::to_string(c.cam) + ",100," + Fmt(c.sens) + "," + c.ang + "," + Fmt(c.rot) + "," +
         Fmt(c.speed) + "," + c.mov + "," + (c.boardless ? "TRUE" : "FALSE");
}
std::string ShooterCsv(const Cand& c) {
  return Fmt(c.by) + "," + Fmt(c.bx) + "," + std::to_string(c.size) + "," + Fmt(c.sens) + "," + c.ang + "," + Fmt(c.speed) + "," + c.mov + "," +
         (c.boardless ? "TRUE" : "FALSE");
}
// Has to carry the same values as ShooterCsv, since this row is what gets measured and the other
// is what gets printed.
CSVReaderPlus::Row ShooterRowOf(const Cand& c) {
  CSVReaderPlus::Row r;
  r["BoardY"] = CsvValue(c.by); r["BallX"] = CsvValue(c.bx); r["BoardSize"] = CsvValue(c.size); r["Sensitivity"] = CsvValue(c.sens);
  r["Angle"] = CsvValue(c.ang); r["MovementSpeed"] = CsvValue(c.speed); r["IsMoving"] = CsvValue(c.mov);
  r["Boardless"] = CsvValue(std::string(c.boardless ? "TRUE" : "FALSE"));
  return r;
}
}  // namespace

// Tunes rows: PROBE_TABLE=level|shooter, PROBE_FIRST..PROBE_LAST row indices.
TEST(DISABLED_Probe, Tune) {
  // For each row it draws a layout from a difficulty d, then tries sensitivities until the checker
  // finds a wide enough window at a comfortable hold. If none fits, the layout is made easier step
  // by step. PROBE_TABLE, PROBE_FIRST and PROBE_LAST are all required.
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  const bool level = std::string(std::getenv("PROBE_TABLE")) == "level";
  int first = std::atoi(std::getenv("PROBE_FIRST")), last = std::atoi(std::getenv("PROBE_LAST"));
  lab.Shoot(level ? rv::basketball::ShotLine{0, 1} : rv::basketball::ShotLine{2, 0}, 10, 3, 1);
  auto* z = FDZaviraBasket::instance;
  auto* sm = FDShooterMode::instance;
  for (int i = first; i <= last; ++i) {
    // Seeding by row index makes a row's draws independent of the range being run, so a single row
    // can be tuned again alone. Adding or removing a draw shifts all later values of that row.
    std::mt19937 rng(1000 + i * 7);
    auto U = [&](float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); };
    float d;
    std::string band;
    // Difficulty runs evenly from 0 at the first row to 1 at row 199.
    if (level) d = i / 199.f;
    else {
      band = i <= 6 ? "TUTS" : i <= 15 ? "EASY" : i <= 30 ? "MED" : "HARD";
      // Tutorial rows stay at 0. EASY climbs from 0.25 to 0.41, MED from 0.45 to 0.73, and HARD
      // starts at 0.7, slightly below the top of MED.
      d = band == "TUTS" ? 0.f : band == "EASY" ? 0.25f + (i - 7) * 0.02f : band == "MED" ? 0.45f + (i - 16) * 0.02f : 0.7f + (i - 31) * 0.02f;
    }
    Cand c;
    float a = U(0, 1);
    // At d = 0.5 a draw below 0.425 gives Normal, below 0.73 High Angle and the rest Low Angle.
    // Normal gets rarer as d grows.
    c.ang = d < 0.08f ? "Normal" : a < 0.55f - 0.25f * d ? "Normal" : a < 0.78f - 0.1f * d ? "High Angle" : "Low Angle";
    // The ball moves further left with difficulty: at d = 0.5 it lies around -85, give or take 30.
    // The limits are multiples of 5 themselves, so rounding cannot step outside them.
    c.bx = std::round(std::clamp(-30.f - 110.f * d + U(-30, 30), -150.f, 40.f) / 5) * 5;
    c.by = std::round(std::clamp(45.f + 55.f * d + U(-15, 15), 30.f, 110.f));
    // The chance grows from 12% just above d = 0.3 to 32% at d = 0.8. Easier rows skip the draw
    // altogether.
    c.boardless = d > 0.3f && U(0, 1) < 0.12f + 0.4f * (d - 0.3f);
    c.mov = "";
    c.speed = 0;
    // At d = 0.58 the chance of a moving basket is 0.2 + 0.45 * 0.4 = 38%. Below 0.4 it moves
    // along X only.
    if (d > 0.18f && U(0, 1) < 0.2f + 0.45f * (d - 0.18f)) {
      float m = U(0, 1);
      c.mov = d < 0.4f ? "X" : m < 0.45f ? "X" : m < 0.75f ? "Y" : "Z";
      c.speed = std::round((3.5f - 1.8f * d + U(-0.3f, 0.3f)) * 10) / 10;
    }
    c.rot = 0;
    if (level && d > 0.5f && U(0, 1) < 0.35f) c.rot = std::round(U(5, 12)) * (U(0, 1) < 0.5f ? -1 : 1);
    // Height is tested first, so a high board takes camera 2 even when the ball is also far to the
    // left.
    c.cam = c.by > 85 ? 2 : c.bx < -115 ? 1 : 0;
    c.size = level ? 100 : band == "TUTS" ? 125 : band == "EASY" ? 115 : band == "MED" ? 105 : 100;
    // Harder rows may have a narrower window of good holds.
    const int minWidth = d < 0.3f ? 6 : d < 0.6f ? 5 : 4;
    std::vector<float> sensList = d < 0.1f ? std::vector<float>{1.f, 1.15f, 1.3f}
                                           : std::vector<float>{1.f, 1.2f, 0.9f, 1.35f, 1.1f, 0.8f, 1.5f, 1.65f};
    // The easiest rows keep sensitivity 1 in front, so it is tried first; for the others the whole
    // list is shuffled to vary the table.
    std::shuffle(sensList.begin() + (d < 0.1f ? 1 : 0), sensList.end(), rng);
    bool done = false;
    // Round 0 tries the layout as drawn. Each later round changes one more thing and keeps the
    // earlier changes, so by round 3 the basket is unrotated, still and has its board. The last
    // round falls back to a fixed, near placement.
    for (int relax = 0; relax < 7 && !done; ++relax) {
      if (relax == 1) c.rot = 0;
      if (relax == 2) { c.mov = ""; c.speed = 0; }
      if (relax == 3) c.boardless = false;
      if (relax == 4) c.bx = std::min(40.f, c.bx + 40);
      if (relax == 5) c.ang = "Normal";
      if (relax == 6) { c.by = 50; c.bx = -40; }
      for (float s : sensList) {
        c.sens = s;
        // A new lab for each trial keeps state left by earlier shots out of the measurement.
        rv::basketball::ShotLab fresh({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
        // Called for its effect, not its answer: it puts the table's mode in play before the mode
        // pointers are fetched.
        fresh.LineProblem(level ? rv::basketball::ShotLine{0, 1} : rv::basketball::ShotLine{2, 0});
        // These pointers belong to the lab of this trial and are fetched anew each time, as that
        // lab is gone at the end of the pass.
        z = fresh.play().levelMode;
        sm = fresh.play().shooterMode;
        rv::basketball::ShotLine line;
        // Levels count from 1 and rows from 0, hence i + 1; the shooter table is addressed by the
        // row itself. The row has to exist already, since it is replaced and not appended.
        if (level) { z->m_data[static_cast<size_t>(i)] = LevelRowOf(c.by, c.bx, c.cam, c.sens, c.ang, c.rot, c.speed, c.mov, c.boardless); line = {0, i + 1}; }
        else { sm->m_data[static_cast<size_t>(i)] = ShooterRowOf(c); line = {2, i}; }
        auto r = rv::basketball::CheckLine(fresh, line);
        auto b = rv::basketball::BestWindow(r.windows);
        // The middle of the window has to lie between 0.45 and 1.4 s, which is 27 to 84 frames at
        // 60 a second. The first sensitivity that fits is taken, not the best one.
        if (b && b->width() >= minWidth && b->centreSeconds() >= 0.45 && b->centreSeconds() <= 1.4) {
          // The text between the row number and the # is ready for the table. Flushing shows each
          // row as soon as it is found in a long run.
          std::cout << "ROW " << i << " " << (level ? LevelCsv(c) : ShooterCsv(c)) << " # relax " << relax << " " << rv::basketball::FormatLine(r) << "\n" << std::flush;
          done = true;
          break;
        }
      }
    }
    // Reached after all seven rounds: 56 trials with the long sensitivity list, 21 with the short
    // one.
    if (!done) std::cout << "ROW " << i << " FAILED\n";
  }
}
TEST(DISABLED_Probe, Count) {
  rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  std::cout << "objects " << lab.engine().objectCount() << "\n";
}
TEST(DISABLED_Probe, LabCost) {
  auto t0 = std::chrono::steady_clock::now();
  // Each lab is destroyed before the next is built, so the mean covers set-up and tear-down.
  for (int i = 0; i < 5; ++i) rv::basketball::ShotLab lab({std::filesystem::path(RIMVALE_TEST_SOURCE_DIR) / "resources"});
  auto t1 = std::chrono::steady_clock::now();
  std::cout << "lab " << std::chrono::duration<double>(t1 - t0).count() / 5 << " s\n";
}
