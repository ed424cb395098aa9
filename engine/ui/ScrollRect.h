#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/PointerHandler.h"

namespace rv {

class RectMask;
class RectTransform;

enum class ScrollMovement { Clamped, Unrestricted };

/// A scroll view: dragging inside it moves the content within the viewport (by default
/// this element's own rect), on the enabled axes; after release the content glides on and
/// slows down (inertia). The viewport clips its children: the scroll view gives it an
/// enabled RectMask at once (at creation for its own rect, in SetViewport otherwise). A drag
/// that starts on a button inside takes the press over, so the button does not click.
///
/// Normalized position: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right;
/// vertical 1 is the top of the list. On an axis where the content is not larger than the
/// viewport the content sits at the top (left) and the position reads 1 (0).
class ScrollRect : public Component, public PointerHandler {
 public:
  ScrollRect() : PointerHandler(this) {}
  /// Not owned.
  RectTransform* content() const { return content_; }
  void SetContent(RectTransform* c) { content_ = c; }
  /// The clipping rect (not owned): the one given to SetViewport, else this element's own.
  RectTransform* viewport() const;
  /// nullptr: this element's own rect.
  void SetViewport(RectTransform* v);

  bool horizontal = false;
  bool vertical = true;
  ScrollMovement movementType = ScrollMovement::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;    ///< fraction of the speed left after one second
  float scrollSensitivity = 90.f;     ///< canvas units the content moves per wheel step

  Vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {}; }

  Vec2 normalizedPosition() const;
  /// Moves the content so that it shows `p` (each axis clamped to 0..1); stops the glide.
  void SetNormalizedPosition(Vec2 p);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float v);

  bool HandlesPress() const override { return false; }
  bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;
  void OnEndDrag(const PointerEventData& e) override;
  bool HandlesScroll() const override { return true; }
  /// The wheel moves the content by scrollSensitivity per step (up shows the top), clamped.
  void OnScroll(const PointerEventData& e) override;

  void Awake() override;
  void OnDisable() override;
  /// Glide and clamping, on unscaled time (a paused game still scrolls).
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 viewMin, viewSize, contentMin, contentSize;
  };
  bool GetBounds(Bounds& b) const;
  /// How far the content must move (canvas units) to respect the clamp.
  Vec2 ClampOffset(const Bounds& b) const;
  /// Moves the content by `d` canvas units.
  void MoveContent(Vec2 d);
  Vec2 ParentScale() const;

  RectTransform* content_ = nullptr;
  RectTransform* viewport_ = nullptr;
  RectMask* ownMask_ = nullptr;  // added to this element for the default viewport
  bool dragging_ = false;
  Vec2 dragStartPointer_{};   // canvas units
  Vec2 dragStartContent_{};   // content anchored position
  Vec2 velocity_{};           // canvas units per second
};

}  // namespace rv
