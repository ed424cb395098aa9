#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/ui/UiFrame.h"

namespace rv {

class GameObject;
class LayoutController;
class UiPainter;

/// The root of an interface: draws its subtree over the world and is searched by the
/// pointer. Canvas units equal screen pixels when the screen has the reference resolution
/// (720 x 1280 portrait, the engine's default Screen; the window letterboxes to it).
/// Otherwise one canvas unit is scaleFactor() screen pixels, blending the width and height
/// ratios by matchWidthOrHeight (0: width, 1: height).
///
/// Children draw depth-first in hierarchy order, a parent before its children, later
/// siblings on top; inactive objects and disabled components are skipped. A canvas on an
/// object below another canvas draws itself, by its own sort order, and the outer canvas
/// skips that subtree; it shows only while the canvases above it are enabled. Canvases draw in ascending sort order, ties in the order enabled.
/// The canvas adds a RectTransform to its object (its rect is the whole canvas).
class Canvas : public Component, public OverlayDrawable {
 public:
  static constexpr uint32_t kKind = kKindCanvas;
  using KindClass = Canvas;  ///< the class that sets the bit
  Canvas() { AddKind(kKind); }
  static constexpr float kReferenceWidth = 720.f;   ///< canvas units
  static constexpr float kReferenceHeight = 1280.f; ///< canvas units

  Vec2 referenceResolution{kReferenceWidth, kReferenceHeight};
  float matchWidthOrHeight = 0.f;
  /// A root canvas whose frame spans the whole drawn frame (Screen::frameWidth): in a wide
  /// window its sides too, its middle on the interface's, so children anchored to its left or
  /// right edge follow the frame's edges. Off: the interface area only.
  bool spanFrame = false;

  int sortOrder() const { return sortOrder_; }
  /// Re-sorts the overlay list when enabled.
  void SetSortOrder(int order);

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// The canvas in canvas units (the screen divided by scaleFactor()).
  Vec2 size() const;
  /// No other canvas above this one in the hierarchy.
  bool isRootCanvas() const;
  /// Enabled, active, and every canvas above it enabled: its subtree is drawn and hit.
  bool isShown() const;
  /// The frame of the whole canvas (root canvases; nested canvases lay out as rects).
  UiFrame RootFrame() const;
  /// Canvas space to screen pixels (y down).
  Rect ToScreen(const UiFrame& f) const;
  /// Screen pixels to canvas space (y up).
  Vec2 ScreenToCanvas(Vec2 screen) const;

  /// The topmost raycast target of this canvas's subtree under `screen`, or nullptr.
  GameObject* Raycast(Vec2 screen) const;
  /// The same with the objects that can be hit already collected by RaycastTargets (the
  /// walk visits only those and their ancestors).
  GameObject* Raycast(Vec2 screen, const std::vector<const GameObject*>& paths) const;

  int overlayOrder() const override { return sortOrder_; }
  /// Draws the subtree (running the layouts first, once per frame).
  void DrawOverlay(DrawContext& ctx) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Enabled canvases in draw order (the pointer searches them back to front).
  static const std::vector<Canvas*>& Enabled();
  /// Runs every enabled layout controller now.
  static void ForceUpdateCanvases();
  /// Layout controllers register while enabled (not owned).
  static void RegisterLayout(LayoutController* l);
  static void UnregisterLayout(LayoutController* l);

 private:
  const Canvas* RootCanvas() const;
  UiFrame DrawFrame(float& alpha) const;

  int sortOrder_ = 0;
  // scaleFactor() for the inputs it was last computed from (asked for several times per node
  // walk; its logarithms are most of a walk's cost otherwise).
  struct ScaleMemo {
    int width = -1, height = -1;
    Vec2 reference{};
    float match = 0.f;
    float k = 1.f;
  };
  mutable ScaleMemo scaleMemo_;
};

}  // namespace rv
