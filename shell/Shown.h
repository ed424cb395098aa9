#pragma once
#include <string_view>

#include "engine/core/GameObject.h"

namespace shell {

/// Shows or hides `obj` (nothing when it is null or already so); only a change activates
/// or deactivates, so its enable and disable hooks do not run twice.
inline void SetShown(rv::GameObject* obj, bool on) {
  if (obj && obj->activeSelf() != on) obj->SetActive(on);
}

/// Whether `obj` is shown in the hierarchy (false when null).
inline bool IsShown(const rv::GameObject* obj) { return obj && obj->activeInHierarchy(); }

/// Switches the game manager's screens to the one named `name` ("GameScene": none of them)
/// and sets `screen` shown or not; without a manager only `screen` follows.
void SwitchScreen(std::string_view name, rv::GameObject* screen, bool on);

}  // namespace shell
