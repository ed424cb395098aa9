#include "minigames/bottle/WindManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneSlot.h"

WindManager* WindManager::Instance() { return rv::SceneSlot<WindManager>::Get(); }

void WindManager::Awake() { rv::SceneSlot<WindManager>::Set(this); }

void WindManager::OnDestroy() {
  if (Instance() == this) rv::SceneSlot<WindManager>::Set(nullptr);
}

void WindManager::SetPos(rv::Vec3 p_cameraPos) {
  // Its own height and depth are kept in its parent's frame, which is the camera's (the
  // course's play units), so it also follows a camera under a scaled course.
  const rv::Vec3 own = transform().localPosition();
  transform().SetLocalPosition({p_cameraPos.x, own.y, own.z});
}

float WindManager::remapValue(float p_value, float p_from1, float p_to1, float p_from2,
                              float p_to2) {
  return (p_value - p_from1) / (p_to1 - p_from1) * (p_to2 - p_from2) + p_from2;
}
