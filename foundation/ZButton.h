#pragma once
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"

namespace rv {
struct AudioClip;
class Button;
}  // namespace rv

class ZGameScene;

/// Routes a button's press and click to the screen that owns it: the ZGameScene on the root
/// object of the button's hierarchy, which tells buttons apart by their object's name. The
/// screens' half of the routing that ZGameScene defines, so it sits with it, below the
/// button looks of ui/.
/// Needs an rv::Button on the same object. Nothing reaches the screen while the button is
/// not interactable.
class ZButton : public rv::Component, public rv::PointerHandler {
 public:
  ZButton() : PointerHandler(this) {}
  /// Click sound, optional; not owned (lives in the ClipLibrary).
  const rv::AudioClip* m_audioSFX = nullptr;
  /// Found before the first frame; not owned.
  ZGameScene* m_buttonRootScene = nullptr;

  /// Finds the screen and registers the click listener.
  void Start() override;
  /// OnButtonDown on the screen, then the click sound.
  void OnPointerDown(const rv::PointerEventData& e) override;

 private:
  void OnClick();
  rv::Button* button_ = nullptr;
};
