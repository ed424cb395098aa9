#pragma once
#include "engine/core/Component.h"

namespace rv {
class GameObject;
}

/// The reward offers shown between runs. This build has no offer records yet, so no offer
/// is ever due: WillShowRewardSuccess is always false and the results flow goes straight on.
/// Placed in the scene; publishes itself in `instance` before the first frame.
class ZRewardsMgr : public rv::Component {
 public:
  static ZRewardsMgr* instance;

  /// The offer button group (scene data, not owned); hidden on the title screen.
  rv::GameObject* m_objectButtons = nullptr;

  void Awake() override;
  void OnDestroy() override;

  /// Whether an offer is due now. No offer records exist, so never.
  bool WillShowRewardSuccess() const { return false; }
  /// Shows the offer button group.
  void ShowRewardSuccess();
};
