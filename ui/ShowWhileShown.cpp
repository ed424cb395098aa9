/*
 * Copies the watched object's state in the hierarchy onto the target's own active flag.
 */
#include "ui/ShowWhileShown.h"

#include "engine/core/GameObject.h"

void ShowWhileShown::Apply() {
  if (!m_watched || !m_target || m_target->destroyed()) return;
  const bool on = m_watched->activeInHierarchy();
  if (m_target->activeSelf() != on) m_target->SetActive(on);
}
