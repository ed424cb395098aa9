#include "services/ZCrossPromo.h"

#include "engine/core/GameObject.h"

void ZCrossPromo::ShowCrossPromo(bool p_show) {
  if (m_objectCrossPromo) m_objectCrossPromo->SetActive(p_show && HasPromotion());
}
