#include "services/GameLink.h"

#include "engine/core/Engine.h"

namespace {
struct Slot {
  GameLink* game = nullptr;
};
// The game of the loaded scene; it goes with the scene.
Slot& Registered() { return rv::Engine::Get().SceneState<Slot>(); }
}  // namespace

GameLink* GameLink::Current() {
  return rv::Engine::TryGet() ? Registered().game : nullptr;
}

void GameLink::Register(GameLink* game) { Registered().game = game; }
