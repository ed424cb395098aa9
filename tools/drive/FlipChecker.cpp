/*
 * Measures which hold lengths land the bottle, by playing throws on the real game one engine frame
 * at a time. CheckFlips takes each variant and platform, asks PressMoment how long to wait, then
 * runs StartThrow and FinishThrow for every hold and joins neighbouring scoring holds into
 * windows. Each attempt lays the course out again with the same seed, so the wait measured once
 * fits all holds of that line.
 */
#include "tools/drive/FlipChecker.h"

#include <cstdio>
#include <memory>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "minigames/bottle/WaterBottle.h"
#include "scene/minigames/BottleBuilder.h"

namespace rv::bottle {
namespace {
constexpr int kMaxWaitFrames = 120;   // for the course to be ready to throw
constexpr int kMaxFlightFrames = 600; // for the throw to be decided

using K = BottleFlipGame::BOTTLE_STATE;

constexpr int kMaxMomentFrames = 600;

bool Throw(Engine& e, BottleFlipGame& game, int32_t variant, int32_t from, int hold, int wait) {
  // A throw that didn't start fails at once, without waiting for a flight.
  return StartThrow(e, game, variant, from, hold, kCheckSeed, wait) && FinishThrow(e, game, from);
}

const char* KindOf(const BottleFlipGame& game) {
  if (game.Variant() == WaterBottle::kModeSpinner) return "shelf";
  const PlatformSpec& t = game.TargetSpec();
  // The order decides the name when several flags are set: a drone that also moves is reported as
  // "drone".
  return t.drone ? "drone" : t.moving ? "gliding" : t.stepped ? "stepped" : "still";
}
}  // namespace

bool StartThrow(Engine& e, BottleFlipGame& game, int32_t variant, int32_t from, int hold, uint64_t seed, int wait) {
  game.PlaceAt(variant, from, seed);
  for (int i = 0; i < kMaxWaitFrames && !game.ReadyToThrow(); ++i) e.Frame(Time::kHeadlessFrame);
  for (int i = 0; i < wait; ++i) e.Frame(Time::kHeadlessFrame);
  // The spinner: its shelves are level at the placement; the throw starts there.
  game.Press();
  // The wait above can run out before the game is ready; a press that didn't begin a hold is
  // caught here.
  if (game.State() != K::HOLD) return false;
  for (int i = 0; i < hold; ++i) e.Frame(Time::kHeadlessFrame);
  game.Release();
  return game.State() == K::FLIGHT;
}

// Lays out and waits exactly as StartThrow does, so the count begins at the frame from which
// StartThrow counts its `wait`. If the bot never asks for a press, the result is kMaxMomentFrames.
int PressMoment(Engine& e, BottleFlipGame& game, int32_t variant, int32_t from, uint64_t seed) {
  game.PlaceAt(variant, from, seed);
  for (int i = 0; i < kMaxWaitFrames && !game.ReadyToThrow(); ++i) e.Frame(Time::kHeadlessFrame);
  const PlatformSpec& t = game.TargetSpec();
  if (variant == WaterBottle::kModeSpinner || !(t.drone || t.moving || t.stepped)) return 0;
  int frames = 0;
  while (frames < kMaxMomentFrames && game.BotMove().kind != MiniGameBotMove::Kind::Press) {
    e.Frame(Time::kHeadlessFrame);
    ++frames;
  }
  return frames;
}

bool FinishThrow(Engine& e, BottleFlipGame& game, int32_t from) {
  for (int i = 0; i < kMaxFlightFrames && game.State() == K::FLIGHT; ++i) e.Frame(Time::kHeadlessFrame);
  // Starting from platform 2, the score must be exactly 3. A flight still undecided at the frame
  // limit counts as a miss.
  return game.State() == K::READY && game.m_keeper.GetScore() == from + 1;
}

int FlipLine::widest() const {
  int w = 0;
  for (const HoldWindow& h : windows) w = std::max(w, h.width());
  return w;
}

std::string FormatFlipLine(const FlipLine& line) {
  std::string s = "variant=" + std::to_string(line.variant) + " platform=" + std::to_string(line.platform) + " windows=";
  char buf[48];
  for (size_t i = 0; i < line.windows.size(); ++i) {
    std::snprintf(buf, sizeof buf, "%s%.3f-%.3f", i ? "," : "", line.windows[i].firstSeconds(), line.windows[i].lastSeconds());
    s += buf;
  }
  s += " widest=" + std::to_string(line.widest()) + " kind=" + line.kind;
  // Also left out for a moving target whose moment comes at once, since its wait is 0.
  if (line.pressFrames > 0) {
    std::snprintf(buf, sizeof buf, " press=%.3f", line.pressFrames * static_cast<double>(Time::kHeadlessFrame));
    s += buf;
  }
  return s;
}

int CheckFlips(std::ostream& out, const std::vector<int32_t>& variants,
               const std::function<void(const FlipLine&)>& onLine) {
  std::vector<int32_t> list = variants;
  if (list.empty()) list.assign(BottleFlipGame::kVariants.begin(), BottleFlipGame::kVariants.end());
  bool allPass = true;
  for (int32_t variant : list) {
    // A fresh course per variant: its verdict does not depend on the variants before it.
    auto engine = std::make_unique<Engine>();
    Engine& e = *engine;
    BottleFlipGame* game = scene::minigames::BuildBottleGame(e);
    game->gameObject()->SetActive(true);
    e.Frame(Time::kHeadlessFrame);
    for (int32_t from = 0; from < kLaterPlatforms; ++from) {
      FlipLine line;
      line.variant = variant;
      line.platform = from + 1;
      line.pressFrames = PressMoment(e, *game, variant, from);
      // Read while PressMoment's layout still stands, before the throws below change the game's
      // state.
      line.kind = KindOf(*game);
      int runStart = -1;
      // Runs one step past the last hold so that a window still open there gets closed. That extra
      // step is not thrown: holds 40 to 75 scoring become the window 40-75 at step 76.
      for (int hold = kMinHoldFrames; hold <= kMaxHoldFrames + 1; ++hold) {
        const bool scored = hold <= kMaxHoldFrames && Throw(e, *game, variant, from, hold, line.pressFrames);
        if (scored && runStart < 0) runStart = hold;
        // The first miss after a run ends it: if 30 to 34 score and 35 misses, the window is
        // 30-34.
        if (!scored && runStart >= 0) {
          line.windows.push_back({runStart, hold - 1});
          runStart = -1;
        }
      }
      out << FormatFlipLine(line) << "\n" << std::flush;
      // Later platforms are measured and printed but leave the exit code alone.
      if (line.platform <= kCheckedPlatforms) allPass = allPass && line.meetsRule();
      if (onLine) onLine(line);
    }
  }
  return allPass ? 0 : 1;
}

}  // namespace rv::bottle
