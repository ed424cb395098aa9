#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rv {
class Image;
class RectTransform;
class UiMaterial;
}  // namespace rv

/// Scrolls the sibling-games panel's backdrop: the image's own material carries a texture
/// offset ("MainTexOffsetX", "MainTexOffsetY", in tiles) that grows by direction ×
/// scrollingSpeed every second; the repeating pattern element follows it. References are
/// scene data, not owned.
class TuvocadeBGAnimation : public rv::Component {
 public:
  static constexpr const char* kOffsetX = "MainTexOffsetX";
  static constexpr const char* kOffsetY = "MainTexOffsetY";

  rv::UiMaterial* gameMaterial = nullptr;  ///< the image's own material, set before the first frame
  float scrollingSpeed = 2.f;
  rv::Vec2 direction{};
  rv::Image* m_ImageComponent = nullptr;
  /// The pattern drawn over the backdrop, repeating every m_tileSize canvas units; it is
  /// moved by the fraction of a tile of the offset. nullptr: nothing moves on screen.
  rv::RectTransform* m_pattern = nullptr;
  float m_tileSize = 80.f;

  rv::Vec2 offset() const { return offset_; }

  void Start() override;
  void Update() override;

 private:
  rv::Vec2 offset_{};
};
