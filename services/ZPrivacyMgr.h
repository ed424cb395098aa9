#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace rv {
struct AudioClip;
class Button;
class Text;
class Toggle;
}  // namespace rv

/// The privacy-consent panel: OK stays disabled until the check box is ticked; accepting
/// hides the panel and stores "PrivacyOk" = 1. Scene-data references are not owned.
class ZPrivacyMgr : public rv::Component {
 public:
  const rv::AudioClip* m_audioBtn = nullptr;
  rv::Button* m_OkButton = nullptr;
  /// The privacy-policy page (a setting).
  std::string m_policyUrl = "https://rimvale.example/privacy";
  /// Under the policy link: the address, once the link was pressed, so that it can be read
  /// or typed elsewhere when no browser opens it. Optional.
  rv::Text* m_textAddress = nullptr;

  /// A fresh panel cannot be accepted before the box is ticked.
  void Awake() override;
  /// The check box changed: OK is interactable exactly while it is ticked.
  void okToggleChange(const rv::Toggle& _checkToggle);
  /// 0: accept (hide the panel, store consent); 1: open the policy page and show its address;
  /// others: nothing.
  void buttonCallback(int32_t _getIndex);
};
