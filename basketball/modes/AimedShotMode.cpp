#include "basketball/modes/AimedShotMode.h"

#include "basketball/SBBall.h"
#include "basketball/modes/ModeSupport.h"
#include "basketball/modes/ShotAngle.h"
#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

AimedShotMode::AimedShotMode() {
  for (const ShotAngle& a : ShotAngles()) m_listOfShotAngle.push_back(a.strength);
}

void AimedShotMode::SetArrowSensitivityIndicator(float p_sensitivity) {
  m_currentSensitivity = p_sensitivity;
  if (!m_objArrowChild) return;
  const rv::Color c = p_sensitivity < 1.f ? kArrowSlow : p_sensitivity == 1.f ? kArrowNormal : kArrowFast;
  // Each new row colours the arrow: no list for it.
  for (const auto& comp : m_objArrowChild->components())
    if (auto* t = dynamic_cast<rv::ColorTarget*>(comp.get())) t->SetColor(c);
}

void AimedShotMode::SetArrowAngle(const std::string& p_angle) {
  const auto& table = ShotAngles();
  for (size_t i = 0; i < table.size(); ++i) {
    if (p_angle != table[i].name) continue;
    if (m_objArrowParent) m_objArrowParent->transform().SetLocalEulerAngles({0, 0, table[i].arrowRotationZ});
    m_currentShotStrength = i < m_listOfShotAngle.size() ? m_listOfShotAngle[i] : table[i].strength;
    return;
  }
}

rv::Vec2 AimedShotMode::ForceFor(float holdSeconds) const {
  return {holdSeconds * m_currentSensitivity * m_currentShotStrength.x * kForceScale.x,
          holdSeconds * m_currentSensitivity * m_currentShotStrength.y * kForceScale.y};
}

void AimedShotMode::GetNewBall() {
  m_templateBallName = modes::BallTemplateName(report(), m_templateBallName);
  m_curBall = modes::TakeBallOnto(report(), m_templateBallName, m_spawnPoint, true);
}

void AimedShotMode::Controls() {
  // A press made while the next ball was not on the spot charges it once it is.
  const bool late = press_.Due(*this, m_curBall && m_eState == FDZaviraEnum::IDLE);
  if (!late && !PointerActsOnPlay()) return;
  const rv::Input& in = engine().input();
  if (late || (in.GetPointerDown() && m_eState == FDZaviraEnum::IDLE)) {
    if (m_curBall) m_curBall->AnimateBall(m_currentSensitivity);
    m_currentDeltaTime = modes::Now();
    m_eState = FDZaviraEnum::CHARGE;
  }
  // A release in the press's own frame (a quick click) throws at once, with no hold.
  if (!late && in.GetPointerUp() && m_eState == FDZaviraEnum::CHARGE) {
    // m_curBall keeps pointing at the thrown ball until the next one is taken.
    if (m_curBall) m_curBall->ShootBall(ForceFor(static_cast<float>(modes::Now() - m_currentDeltaTime)));
    m_eState = FDZaviraEnum::SHOOT;
    ShowArrow(false);
  }
}

void AimedShotMode::ShowArrow(bool on) {
  if (m_objArrowParent && m_objArrowParent->activeSelf() != on) m_objArrowParent->SetActive(on);
}

void AimedShotMode::ArrowToBall() {
  if (m_objArrowParent && m_curBall) m_objArrowParent->transform().SetPosition(m_curBall->transform().position());
}

bool AimedShotMode::FrameRow(int32_t row) {
  if (row < 0 || static_cast<size_t>(row) >= m_listOfRowCameras.size()) return false;
  UpdateCamera(m_listOfRowCameras[static_cast<size_t>(row)]);
  return true;
}
