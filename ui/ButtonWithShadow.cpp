/*
 * Turns the current input module's pointer data into a held flag each frame and applies it to the
 * shadow and the material. Start fills in components left unset and takes the material from the
 * image; Update skips whichever is still missing.
 */
#include "ui/ButtonWithShadow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "ui/CustomStandaloneInputModule.h"

bool ButtonWithShadow::detectIfHold() const {
  rv::EventSystem* es = rv::EventSystem::current();
  if (!es) return false;
  const rv::StandaloneInputModule* current = es->currentInputModule();
  // A failed cast is remembered as null too, so a module of another type is not cast again every
  // frame.
  if (current != seenModule_) {
    seenModule_ = current;
    custom_ = dynamic_cast<const CustomStandaloneInputModule*>(current);
  }
  const CustomStandaloneInputModule* module = custom_;
  if (!module) return false;
  const rv::PointerEventData* data = module->GetPointerData();
  if (!data) return false;
  // Sliding off the button ends the hold even while pointerPress still names this object.
  return data->pointerPress == gameObject() && data->pointerEnter == gameObject();
}

void ButtonWithShadow::Start() {
  if (!m_ImageComponent) m_ImageComponent = gameObject()->GetComponent<rv::Image>();
  if (!m_shadowComponent) m_shadowComponent = gameObject()->GetComponent<rv::Shadow>();
  if (m_ImageComponent) m_buttonMat = &m_ImageComponent->material();
}

void ButtonWithShadow::Update() {
  const bool held = detectIfHold();
  // Only a change is written: the material finds its property by name.
  if (m_shadowComponent) m_shadowComponent->SetEnabled(!held);
  // appliedMat_ starts null, so the first material is written even when not held, and a replaced
  // material is written again.
  if (m_buttonMat && (m_buttonMat != appliedMat_ || held != appliedHeld_))
    m_buttonMat->SetFloat(rv::UiMaterial::kIsDown, held ? 1.f : 0.f);
  appliedMat_ = m_buttonMat;
  appliedHeld_ = held;
}
