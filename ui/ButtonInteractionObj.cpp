/*
 * Compares the image's sprite with the button's pressed sprite each frame and sets the rect and
 * the shadow to match. The rest position is captured once, in Awake or else in Start, and Update
 * offsets from it, so the shift never builds up over frames.
 */
#include "ui/ButtonInteractionObj.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

bool ButtonInteractionObj::IsPressed() const {
  if (!m_ButtonComponent || !m_ButtonImg) return false;
  const rv::Sprite* shown = m_ButtonImg->overrideSprite();
  const auto& pressed = m_ButtonComponent->spriteState.pressedSprite;
  return shown && pressed && *shown == *pressed;
}

void ButtonInteractionObj::Awake() {
  if (m_ParentObjRect) {
    m_normalParentPos = m_ParentObjRect->anchoredPosition();
    captured_ = true;
  }
}

void ButtonInteractionObj::Start() {
  if (!captured_ && m_ParentObjRect) {
    m_normalParentPos = m_ParentObjRect->anchoredPosition();
    captured_ = true;
  }
}

void ButtonInteractionObj::Update() {
  const bool pressed = IsPressed();
  // Written every frame, overriding other moves of the rect; a rest y of 10 becomes 3.25 with the
  // default offset.
  if (m_ParentObjRect)
    m_ParentObjRect->SetAnchoredPosition(m_normalParentPos + rv::Vec2{0, pressed ? m_ParentPressedPos : 0.f});
  if (m_Shadow) m_Shadow->SetEnabled(!pressed);
}
