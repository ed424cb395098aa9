#pragma once
#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UiFrame.h"

namespace rv {

class GameObject;

enum class RectAxis { Horizontal, Vertical };

/// The rectangle of an interface element, laid out in its parent's rectangle.
///
/// Anchor space follows the usual interface convention: (0, 0) is the parent's bottom-left,
/// (1, 1) its top-right, y up; anchoredPosition and sizeDelta are in canvas units with y up.
/// ScreenRect() turns the result into screen pixels, origin top-left, y DOWN.
///
/// The element's pivot position is mirrored in its Transform's local position (relative to
/// the parent's pivot, canvas units), so move tweens and code that set the local position
/// move the element; the anchored position follows such a move at the next layout. Scale
/// from Transform::localScale applies about the pivot. Rotation is only drawn (images turn
/// about their centre); rects, layout and hit tests ignore it.
///
/// Objects under a canvas without a RectTransform are transparent groups: their children lay
/// out in the nearest rect above.
class RectTransform : public Component {
 public:
  static constexpr uint32_t kKind = kKindRectTransform;
  using KindClass = RectTransform;  ///< the class that sets the bit
  RectTransform() { AddKind(kKind); }
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};  ///< size minus the anchors' span, canvas units

  /// Pivot position relative to the anchors' reference point, canvas units, y up.
  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 p);

  /// Anchors to the parent's edges with no margins (fills the parent).
  void StretchToParent();
  /// Both anchors and the pivot at `a` (e.g. {0, 1} top-left), with this size and position.
  void Place(Vec2 a, Vec2 anchoredPos, Vec2 size);
  /// Makes the rect `size` wide (or tall) without moving the anchors.
  void SetSizeWithCurrentAnchors(RectAxis axis, float size);

  /// The rect's size in its own units (before scale).
  Vec2 size() const { return Frame().size; }
  float width() const { return size().x; }
  float height() const { return size().y; }

  /// Layout of this element in canvas space (see UiFrame).
  UiFrame Frame() const;
  /// The rect in screen pixels (origin top-left, y down), scale applied, no clipping.
  Rect ScreenRect() const;

  /// This element's frame, given its parent's. Used by the canvas walk (top-down).
  UiFrame ChildFrame(const UiFrame& parent) const;

  /// The frame of any object under a canvas: its RectTransform's, the nearest rect's above
  /// for a plain object, the canvas's own for a root canvas; a full-screen frame without one.
  static UiFrame FrameOf(const GameObject& g);
  /// Canvas space to screen pixels for the canvas `g` lives under.
  static Rect ToScreen(const GameObject& g, const UiFrame& f);

 private:
  /// Sets the anchored position and lays this transform out now, changed or not.
  void Place(Vec2 anchoredPos);
  // The local position last written to the Transform, to tell outside moves apart.
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 synced_{};
};

}  // namespace rv
