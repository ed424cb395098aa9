/*
 * Start links the button to the screen on its root object and subscribes to the click; presses
 * arrive separately through the pointer handler. Both pass this button to the screen.
 */
#include "foundation/ZButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/ZAudioMgr.h"
#include "foundation/ZGameScene.h"

void ZButton::Start() {
  m_buttonRootScene = gameObject()->root()->GetComponent<ZGameScene>();
  if (!m_buttonRootScene)
    rv::log::Warn("button '{}' has no screen on its root object '{}'", gameObject()->name(),
                  gameObject()->root()->name());
  button_ = gameObject()->GetComponent<rv::Button>();
  if (!button_) {
    rv::log::Warn("button '{}' has no Button component", gameObject()->name());
    // Without a Button there is no click to listen to, though OnPointerDown doesn't depend on it.
    return;
  }
  button_->onClick.AddListener([this] { OnClick(); });
}

void ZButton::OnPointerDown(const rv::PointerEventData&) {
  // The screen reacts first, so the sound plays after whatever its handler did.
  if (m_buttonRootScene) m_buttonRootScene->OnButtonDown(this);
  if (m_audioSFX)
    if (ZAudioMgr* audio = ZAudioMgr::Instance()) audio->PlaySFX(m_audioSFX);
}

void ZButton::OnClick() {
  if (m_buttonRootScene) m_buttonRootScene->OnButtonUp(this);
}
