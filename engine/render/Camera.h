#pragma once
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/ViewMapping.h"

namespace rv {

/// The orthographic camera. Its object's world position (x, y) is the middle of the view and
/// its rotation about z turns the view, so a shake of the object shakes the picture.
/// World: scene units, y up. Screen: pixels, origin top-left, y down.
class Camera : public Component {
 public:
  float orthographicSize = 889.f;               ///< half the view height, scene units
  Color backgroundColor = Color::Hex(0x1a2233);  ///< fills the view before the world is drawn
  float nearClipPlane = 0.3f;                   ///< scene units; kept for scene data (the 2D
  float farClipPlane = 1000.f;                  ///< renderer draws every depth)
  /// Scene units per pixel of a coarse, low-resolution picture: the world under `sharpFromOrder`
  /// is drawn into a picture of pixels this large, laid on whole pixels of the world, and scaled
  /// up without smoothing. 0 draws the world at the screen's own resolution.
  float pixelSize = 0.f;
  /// Over a coarse picture, world drawables from this sorting order up (texts over the play)
  /// are drawn at the screen's resolution.
  int sharpFromOrder = std::numeric_limits<int>::max();

  /// The first enabled camera of the running engine (creation order), or nullptr.
  static Camera* main();

  /// The mapping for a screen of w × h pixels (the engine's screen by default).
  ViewMapping Mapping(float screenW, float screenH) const;
  ViewMapping Mapping() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  /// The world point under a screen point, at depth z.
  Vec3 ScreenToWorldPoint(Vec2 screen, float z = 0) const;
  /// Size of the view in scene units.
  float viewHeight() const { return orthographicSize * 2.f; }
  float viewWidth() const;

  void OnEnable() override;
  void OnDisable() override;
  ~Camera() override;
};

}  // namespace rv
