#pragma once
#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// Keeps `m_target` shown exactly while `m_watched` is active in the hierarchy: dressing that
/// belongs to one screen, such as the title's banners on the arena wall, which in a run would
/// sit under the score and the coins. Checks once a frame, after every update, and writes only
/// on a change. Must sit on an object that stays active; pointers are scene data held without
/// ownership.
class ShowWhileShown : public rv::Component {
 public:
  rv::GameObject* m_watched = nullptr;
  rv::GameObject* m_target = nullptr;

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
};
