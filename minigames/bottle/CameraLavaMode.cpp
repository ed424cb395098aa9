/*
 * Raises the camera and the lava a little each frame by separate speeds, both in local
 * coordinates, while the rising flag is set.
 */
#include "minigames/bottle/CameraLavaMode.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void CameraLavaMode::StartLava(int32_t p_curLevel) {
  m_curLevel = p_curLevel;
  // Zero is excluded because 0 % 5 is also 0. The gain lasts until Reset: from 3, starts at levels
  // 5 and 10 give 5.
  if (p_curLevel != 0 && p_curLevel % 5 == 0) ++INIT_LAVA_SPEED;
  m_isLavaRising = true;
}

void CameraLavaMode::Reset() {
  INIT_LAVA_SPEED = 3;
  if (!m_floorObject) return;
  rv::Vec3 p = m_floorObject->transform().localPosition();
  p.y = kLavaStartY;
  m_floorObject->transform().SetLocalPosition(p);
}

void CameraLavaMode::Update() {
  if (!m_isLavaRising) return;
  const float dt = engine().time().deltaTime;
  rv::Vec3 cam = transform().localPosition();
  cam.y += kCameraRise * dt;
  transform().SetLocalPosition(cam);
  if (!m_floorObject) return;
  rv::Vec3 lava = m_floorObject->transform().localPosition();
  lava.y += static_cast<float>(INIT_LAVA_SPEED) * dt;
  m_floorObject->transform().SetLocalPosition(lava);
}
