#include "services/ZTuvoCade.h"

#include "engine/core/GameObject.h"

void ZTuvoCade::ButtonCallback(int p_index) {
  if (p_index != 0) return;
  PanelEnabled = false;
  if (m_objectPanel) m_objectPanel->SetActive(false);
}
