#pragma once
// The bottle flip's course alone in an engine, as the flip checker builds it: shared by its
// tests and its bench.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "minigames/bottle/BottleFlipGame.h"
#include "scene/minigames/BottleBuilder.h"
#include "tools/drive/FlipChecker.h"

namespace rv::testing {

struct BottleFlight {
  Engine engine{EngineDef{3}};
  BottleFlipGame* game = nullptr;

  BottleFlight() {
    game = scene::minigames::BuildBottleGame(engine);
    game->gameObject()->SetActive(true);
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(Time::kHeadlessFrame);
  }
  bool Start(int32_t variant, int32_t from, int hold, int wait = 0) {
    return bottle::StartThrow(engine, *game, variant, from, hold, bottle::kCheckSeed, wait);
  }
  bool Finish(int32_t from) { return bottle::FinishThrow(engine, *game, from); }
};

}  // namespace rv::testing
