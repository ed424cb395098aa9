/*
 * Remembers the row's size at Awake, so that Initialize can undo a pulse stopped at any point of
 * its swing.
 */
#include "shell/ModesEntry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PrefStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void ModesEntry::Awake() { restScale_ = transform().localScale(); }

void ModesEntry::Initialize() {
  if (m_textBestScore)
    m_textBestScore->text = "BEST " + std::to_string(engine().prefs().GetInt(m_strSaveFile, 0));
  // The pulse must stop first, or its next step would overwrite the restored scale.
  engine().tweens().CancelAll(gameObject());
  transform().SetLocalScale(restScale_);
}

void ModesEntry::HighlightMode(rv::Color p_color) {
  if (!m_objectImage) return;
  if (auto* img = m_objectImage->GetComponent<rv::Image>()) img->color = p_color;
}
