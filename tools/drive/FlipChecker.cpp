#include "tools/drive/FlipChecker.h"

#include <cstdio>
#include <memory>
#include <ostream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "scene/minigames/BottleBuilder.h"

namespace rv::bottle {
namespace {
constexpr int kMaxWaitFrames = 120;   // for the course to be ready to throw
constexpr int kMaxFlightFrames = 600; // for the throw to be decided

using K = BottleFlipGame::BOTTLE_STATE;

bool Throw(Engine& e, BottleFlipGame& game, int32_t variant, int32_t from, int hold) {
  return StartThrow(e, game, variant, from, hold) && FinishThrow(e, game, from);
}
}  // namespace

bool StartThrow(Engine& e, BottleFlipGame& game, int32_t variant, int32_t from, int hold, uint64_t seed) {
  game.PlaceAt(variant, from, seed);
  for (int i = 0; i < kMaxWaitFrames && !game.ReadyToThrow(); ++i) e.Frame(Time::kHeadlessFrame);
  // The spinner: its shelves are level at the placement; the throw starts there.
  game.Press();
  if (game.State() != K::HOLD) return false;
  for (int i = 0; i < hold; ++i) e.Frame(Time::kHeadlessFrame);
  game.Release();
  return game.State() == K::FLIGHT;
}

bool FinishThrow(Engine& e, BottleFlipGame& game, int32_t from) {
  for (int i = 0; i < kMaxFlightFrames && game.State() == K::FLIGHT; ++i) e.Frame(Time::kHeadlessFrame);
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
  return s + " widest=" + std::to_string(line.widest());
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
    for (int32_t from = 0; from < kCheckedPlatforms; ++from) {
      FlipLine line;
      line.variant = variant;
      line.platform = from + 1;
      int runStart = -1;
      for (int hold = kMinHoldFrames; hold <= kMaxHoldFrames + 1; ++hold) {
        const bool scored = hold <= kMaxHoldFrames && Throw(e, *game, variant, from, hold);
        if (scored && runStart < 0) runStart = hold;
        if (!scored && runStart >= 0) {
          line.windows.push_back({runStart, hold - 1});
          runStart = -1;
        }
      }
      out << FormatFlipLine(line) << "\n" << std::flush;
      allPass = allPass && line.meetsRule();
      if (onLine) onLine(line);
    }
  }
  return allPass ? 0 : 1;
}

}  // namespace rv::bottle
