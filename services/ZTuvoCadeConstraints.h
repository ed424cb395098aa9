#pragma once
#include "engine/core/Component.h"

namespace rv {
class GridLayoutGroup;
class RectTransform;
}  // namespace rv

/// Sizes the sibling-games panel from its width, so it fits any screen: the featured game
/// is half the list's width (plus an offset) tall, and the grid's cells split the width in
/// two. Runs before the first frame and after every frame's updates. References are scene
/// data, not owned; with one missing nothing is done.
class ZTuvoCadeConstraints : public rv::Component {
 public:
  rv::RectTransform* m_GamesListMainRect = nullptr;
  rv::RectTransform* m_FeaturedImageLayoutElement = nullptr;  ///< its height is set
  float m_ReferenceFeaturedGameOffset = 0.f;                  ///< canvas units
  rv::GridLayoutGroup* m_GamesGridLayoutGroup = nullptr;
  float m_RefGridElementHeight = 0.f;                         ///< canvas units

  void Start() override;
  void LateUpdate() override;
  void Fix();
};
