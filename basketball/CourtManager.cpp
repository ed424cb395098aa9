/*
 * Dresses the court for a mode position and keeps the crowd flipping between two frames. The beat
 * comes from a tween that scales the first crowd object to the scale it already has: nothing
 * visibly changes, but its completion calls the other idle step. SetupCourt and AnimateCrowd set
 * the pace and start again at AnimCrowdIdle1.
 */
#include "basketball/CourtManager.h"

#include "engine/core/ColorTarget.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"

namespace {
void ShowOnCrowd(std::vector<rv::GameObject*>& crowd, const rv::Sprite& frame) {
  for (size_t i = 0; i < crowd.size() && i < 2; ++i)
    if (crowd[i])
      if (auto* r = crowd[i]->GetComponent<rv::SpriteRenderer>()) r->sprite = frame;
}
}  // namespace

void CourtManager::Awake() {
  m_crowdAnimSpeed = kRestSpeed;
  AnimCrowdIdle1();
}

void CourtManager::SetupCourt(int32_t p_courtIdx) {
  // A position out of range leaves the present court as it is, and m_onDress is not called.
  if (p_courtIdx < 0 || p_courtIdx >= static_cast<int32_t>(m_listOfCourtData.size())) {
    rv::log::Warn("CourtManager: no court for mode position {} ({} courts)", p_courtIdx, m_listOfCourtData.size());
    return;
  }
  // The arena's other parts first, so the court's own fields below have the last word.
  if (m_onDress) m_onDress(p_courtIdx);
  const CourtData& c = m_listOfCourtData[static_cast<size_t>(p_courtIdx)];
  if (rv::Camera* cam = rv::Camera::main()) cam->backgroundColor = c.CourtColor;
  m_crowdTex1 = c.CrowdTex1;
  m_crowdTex2 = c.CrowdTex2;
  if (m_objCourt)
    if (auto* floor = m_objCourt->GetComponent<rv::SpriteRenderer>()) floor->sprite = c.CourtTexture;
  if (m_textModeIndicator) m_textModeIndicator->SetColor(c.ModeTextColor);
  // Images inactive at this moment keep their former sprite.
  for (rv::Image* img : m_titleScreen)
    if (img && img->gameObject()->activeInHierarchy()) img->sprite = c.TitleScreen;
  m_crowdAnimSpeed = kRestSpeed;
  AnimCrowdIdle1();
}

// The value is the seconds each frame shows, so a smaller one is livelier; it holds until
// SetupCourt restores the rest pace.
void CourtManager::AnimateCrowd(float p_animSpeed) {
  m_crowdAnimSpeed = p_animSpeed;
  AnimCrowdIdle1();
}

void CourtManager::AnimCrowdIdle1() {
  ShowOnCrowd(m_objCrowd, m_crowdTex2);
  if (m_objCrowd.empty() || !m_objCrowd[0]) return;
  rv::GameObject* pace = m_objCrowd[0];
  rv::TweenSystem& tw = engine().tweens();
  // Drops the pending beat, so a restart replaces the running chain; otherwise two chains would
  // flip the crowd.
  tw.CancelAll(pace);
  tw.Scale(pace, pace->transform().localScale(), m_crowdAnimSpeed).SetOnComplete([this] { AnimCrowdIdle2(); });
}

void CourtManager::AnimCrowdIdle2() {
  ShowOnCrowd(m_objCrowd, m_crowdTex1);
  if (m_objCrowd.empty() || !m_objCrowd[0]) return;
  rv::GameObject* pace = m_objCrowd[0];
  rv::TweenSystem& tw = engine().tweens();
  tw.CancelAll(pace);
  tw.Scale(pace, pace->transform().localScale(), m_crowdAnimSpeed).SetOnComplete([this] { AnimCrowdIdle1(); });
}
