#pragma once
#include "engine/core/Component.h"

namespace rv {
class Image;
class Shadow;
class UiMaterial;
class StandaloneInputModule;
}  // namespace rv
class CustomStandaloneInputModule;

/// The held look of a button image: while a finger holds the button (the press landed on it
/// and the pointer is still over it) its drop shadow is hidden and the material's "IsDown"
/// is 1, so the face is drawn pressed.
class ButtonWithShadow : public rv::Component {
 public:
  /// Not owned; when unset, the Image / Shadow on this object (looked up before the first frame).
  rv::Image* m_ImageComponent = nullptr;
  rv::Shadow* m_shadowComponent = nullptr;
  /// The image's own material record (each image owns one), set before the first frame.
  rv::UiMaterial* m_buttonMat = nullptr;

  /// Whether the press of pointer 0 went to this object and the pointer is over it now.
  /// False without a CustomStandaloneInputModule or without pointer data.
  bool detectIfHold() const;

  void Start() override;
  void Update() override;

 private:
  // Every button asks every frame: the module's type is looked up once per module.
  mutable const rv::StandaloneInputModule* seenModule_ = nullptr;
  mutable const CustomStandaloneInputModule* custom_ = nullptr;
  const rv::UiMaterial* appliedMat_ = nullptr;  // the material "IsDown" was last written to
  bool appliedHeld_ = false;
};
