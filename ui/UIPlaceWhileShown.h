#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/DrawContext.h"

namespace rv {
class GameObject;
class RectTransform;
class Text;
}  // namespace rv

/// Gives one element two places: `m_whileShown` while `m_watched` is active in the hierarchy
/// (a screen such as the title), `m_otherwise` when it is not; a text on the element takes the
/// place's size and alignment too. Checks once a frame and writes only on a change. Pointers are
/// scene data held without ownership.
class UIPlaceWhileShown : public rv::Component {
 public:
  struct Place {
    rv::Vec2 anchor{0.5f, 0.5f};  ///< anchors and pivot, 0..1 of the parent, y up
    rv::Vec2 position{};          ///< anchored position, canvas units
    rv::Vec2 size{100, 100};
    float fontSize = 32.f;
    rv::TextAlign alignment = rv::TextAlign::Center;
  };
  rv::GameObject* m_watched = nullptr;
  Place m_whileShown;
  Place m_otherwise;

  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

 private:
  void Apply();
  int placed_ = -1;  // which place is applied: 1 while shown, 0 otherwise, -1 none yet
};
