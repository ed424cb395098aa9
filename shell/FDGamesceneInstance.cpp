#include "shell/FDGamesceneInstance.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PrefStore.h"
#include "shell/CameraPose.h"

namespace {
// The full-screen play area; a press on it is play, not a screen control.
constexpr const char* kPlayAreaName = "TouchInputManager";
}  // namespace

int32_t FDGamesceneInstance::GetBestScore() {
  rv::PrefStore& prefs = engine().prefs();
  const std::string& key = ScoreKey();
  // A level mode starts at level 1, and that level is stored the first time it is read.
  if (GameType == GAME_TYPE::LEVEL && !prefs.HasKey(key)) prefs.SetInt(key, 1);
  return prefs.GetInt(key, 0);
}

void FDGamesceneInstance::UpdateScore(int32_t p_score, bool p_overide) {
  if (p_score > GetBestScore() || p_overide) engine().prefs().SetInt(ScoreKey(), p_score);
}

void FDGamesceneInstance::UpdateAttempts(int32_t p_resetAttempt) {
  Attempts = p_resetAttempt > 0 ? GetTotalAttempts() + 1 : 0;
  engine().prefs().SetInt(AttemptsKey(), Attempts);
}

int32_t FDGamesceneInstance::GetTotalAttempts() const { return engine().prefs().GetInt(AttemptsKey(), 0); }

void FDGamesceneInstance::ResetScore() { engine().prefs().DeleteKey(ScoreKey()); }

void FDGamesceneInstance::UpdateCamera(const ::CameraStats& p_cameraStats) { rv::camera::ApplyPose(p_cameraStats); }

bool FDGamesceneInstance::IsButtonPressed() const {
  const rv::Input& in = engine().input();
  // The selection is read first: a press on the play area needs no walk over the interface.
  return (!in.selected() || in.selected()->name() != kPlayAreaName) && in.IsPointerOverElement();
}

bool FDGamesceneInstance::PointerActsOnPlay() const {
  const rv::Input& in = engine().input();
  return (in.GetPointerDown() || in.GetPointerUp()) && !IsButtonPressed();
}
