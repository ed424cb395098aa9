/*
 * Goes through the rows in list order, resetting each one before it is coloured, so the current
 * row's new pulse grows from its rest size and the other rows stay still.
 */
#include "shell/ModeSelectManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenSystem.h"
#include "shell/ModesEntry.h"

void ModeSelectManager::Refresh() {
  m_idx = -1;
  const int32_t current = m_currentMode ? m_currentMode() : 0;
  rv::log::Debug("mode list: {} entries", m_listOfModeEntries.size());
  for (ModesEntry* entry : m_listOfModeEntries) {
    ++m_idx;
    // The index has already advanced, so an empty slot keeps its number and the later rows still
    // line up with their modes.
    if (!entry) continue;
    entry->Initialize();
    if (m_idx == current) {
      entry->HighlightMode(m_selcetedColor);
      rv::GameObject* row = entry->gameObject();
      rv::Vec3 s = row->transform().localScale();
      engine()
          .tweens()
          .Scale(row, s + rv::Vec3{kPulseGrow, kPulseGrow, kPulseGrow}, kPulseSeconds)
          .SetEase(rv::Ease::InOutCubic)
          .SetLoopPingPong();
    } else if (m_idx > kLastClassicMode) {
      entry->HighlightMode(m_newModeDefaultColor);
    } else {
      entry->HighlightMode(m_defaultColor);
    }
  }
}
