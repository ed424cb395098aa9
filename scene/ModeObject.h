#pragma once
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/ModePosition.h"
#include "shell/FDGamesceneInstance.h"

namespace rv::scene {

/// The mode at `position`: on its own top-level object, inactive until the game scene makes
/// it current, named after its class and titled from the catalogue. Owned by the engine.
template <class T>
T* NewMode(Engine& engine, GAME_TYPE type, game::ModePosition position, const ::CameraStats& camera) {
  GameObject* obj = engine.CreateObject(game::kModeClassNames[position]);
  obj->SetActive(false);
  T* mode = obj->AddComponent<T>();
  mode->GameName = game::kModeNames[position];
  mode->GameType = type;
  mode->CameraStats = camera;
  return mode;
}

}  // namespace rv::scene
