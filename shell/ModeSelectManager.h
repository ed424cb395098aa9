#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ModesEntry;

/// The mode list panel: every time it is shown, it refreshes each row's best and marks the
/// current mode with a pulse. Rows (scene data, one per mode in mode-index order) are not
/// owned. The scene builder hands it where the current mode is (the game scene's ModeIndex);
/// without it the first row is the current one.
class ModeSelectManager : public rv::Component {
 public:
  std::vector<ModesEntry*> m_listOfModeEntries;
  std::function<int32_t()> m_currentMode;
  rv::Color m_selcetedColor = rv::Color::Hex(0xff7a1a);
  rv::Color m_defaultColor = rv::Color::Hex(0x2b3a5c);
  rv::Color m_newModeDefaultColor = rv::Color::Hex(0x5c2b52);
  int32_t m_idx = -1;

  /// Rows past this index are coloured as new modes.
  static constexpr int32_t kLastClassicMode = 13;
  static constexpr float kPulseGrow = 0.03f;    ///< added to the scale on every axis
  static constexpr float kPulseSeconds = 0.7f;

  void OnEnable() override { Refresh(); }
  /// Every row's best again, and the highlight (and pulse) on the current mode only.
  void Refresh();
};
