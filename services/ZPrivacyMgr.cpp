/*
 * Runs the consent panel's controls. Awake disables OK, okToggleChange makes it follow the check
 * box, and buttonCallback either stores the consent or opens the policy page. The preference store
 * is the only place where acceptance is kept.
 */
#include "services/ZPrivacyMgr.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "foundation/PanelScene.h"
#include "foundation/PrefKeys.h"
#include "foundation/ZAudioMgr.h"
#include "platform/interfaces/AddressOpener.h"

namespace keys = rv::game::keys;

namespace {
// Silent when no clip is assigned or no audio manager exists.
void PlayClip(const rv::AudioClip* clip) {
  if (clip)
    if (ZAudioMgr* a = ZAudioMgr::Instance()) a->PlaySFX(clip);
}
}  // namespace

void ZPrivacyMgr::Awake() {
  if (m_OkButton) m_OkButton->SetInteractable(false);
}

void ZPrivacyMgr::okToggleChange(const rv::Toggle& _checkToggle) {
  if (m_OkButton) m_OkButton->SetInteractable(_checkToggle.isOn());
  PlayClip(m_audioBtn);
}

void ZPrivacyMgr::buttonCallback(int32_t _getIndex) {
  // The click sounds for every index, including those that do nothing else.
  PlayClip(m_audioBtn);
  if (_getIndex == 0) {
    PanelScene::Show(gameObject(), false);
    engine().prefs().SetInt(keys::kPrivacyOk, 1);
  } else if (_getIndex == 1) {
    const rv::platform::OpenOutcome outcome = rv::platform::AddressOpener::Get().Open(m_policyUrl);
    // The outcome only picks the wording: "Opening " for Launched, "Read it at " for anything
    // else.
    if (m_textAddress) {
      // A browser may still fail after it was started: the address stays readable either way.
      m_textAddress->text = (outcome == rv::platform::OpenOutcome::Launched ? "Opening " : "Read it at ") + m_policyUrl;
      m_textAddress->gameObject()->SetActive(true);
    }
  }
}
