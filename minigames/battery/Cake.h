#pragma once
#include "engine/core/Component.h"

namespace rv {
class GameObject;
class TextLabel;
}  // namespace rv

/// A piece of the battery game's stacking feature (nothing drives it yet): a cake with a
/// number on it that stays where it lands. Needs a Rigidbody2D on its object; the asset and
/// the label are scene data owned by the engine.
class Cake : public rv::Component {
 public:
  rv::GameObject* m_objectCakeAsset = nullptr;
  rv::TextLabel* m_textNumber = nullptr;

  /// The first contact of a body that is not kinematic makes it kinematic, at rest.
  void OnCollisionEnter2D(const rv::Collision2D& c) override;
};
