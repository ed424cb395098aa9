#pragma once
#include "engine/core/InstanceSlot.h"
#include <cstdint>
#include <optional>
#include <vector>

#include "basketball/modes/AimedShotMode.h"
#include "shell/CameraStats.h"

/// The level mode (position 0): level n places hoop, spot, camera, world gravity, hoop tilt
/// and throw feel from row n − 1 of "level_data"; levels above 200 replay rows listed in
/// m_listOfRandomLevels. A basket completes the level (the game scene advances it), a miss
/// repeats it. The world gravity a level sets stays for every mode until another level sets
/// it. Publishes itself in `instance`.
class FDZaviraBasket : public AimedShotMode {
 public:
  static inline rv::InstanceSlot<FDZaviraBasket> instance;

  std::vector<int32_t> m_listOfRandomLevels;  ///< rows replayed above level 200
  bool m_hasChanged = true;                   ///< written on set-up, mode change, basket and miss
  std::vector<::CameraStats> m_listOfCameraSettings;

  static constexpr const char* kTable = "level_data";
  static constexpr int32_t kTableLevels = 200;  ///< levels 1 … 200 are rows 0 … 199
  static constexpr float kSpotY = -68.8f;       ///< the spot's local y on every level
  static constexpr float kSetupScale = 90.f;
  static constexpr float kLevelScale = 100.f;

  /// The table row of `level`: level − 1 up to 200, else m_listOfRandomLevels[level mod n];
  /// nothing when that list is empty.
  std::optional<int32_t> RowOfLevel(int32_t level) const;

  void Gamescene_Update() override { Controls(); }
  void Gamescene_Score() override;
  void Gamescene_Die() override { m_hasChanged = false; }
  void Gamescene_Setuplevel(bool hardreset) override;
  void Gamescene_Unloadlevel() override;

  /// Places the current level. A missing table, row or camera setting, or a value that does
  /// not parse, is logged naming table, row and column; the layout then stays as it was.
  /// Returns whether the level was applied.
  bool LoadLevel();
  /// Hoop local scale 100, whatever the camera setting.
  void UpdateBoardScale(int32_t p_cameraSetting);

  void Awake() override;
  void OnDestroy() override;
};
