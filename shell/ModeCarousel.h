#pragma once
#include <cstdint>
#include <vector>

class FDGamesceneInstance;
class RunReport;

/// The play modes in position order and the one that is current. It only keeps the list,
/// picks and wraps positions and switches the modes' objects; what a mode change shows and
/// stores is the game scene's. Owned by the game scene, which names its fields
/// m_listGamesceneInstance, m_currentMode and m_scriptGamesceneInstance. The modes are scene
/// objects, not owned.
class ModeCarousel {
 public:
  std::vector<FDGamesceneInstance*> modes;  ///< by position (scene data); entries may be null
  int32_t position = 0;                     ///< the current position (may be a stored, stale one)
  FDGamesceneInstance* current = nullptr;   ///< the current mode, or nullptr

  int32_t Count() const { return static_cast<int32_t>(modes.size()); }
  bool Holds(int32_t p) const { return p >= 0 && p < Count(); }
  /// The position in use: `position`, or 0 (with a warning, once) when it lies outside the list.
  int32_t SafePosition() const;
  /// The position after the one in use, or before it (`reverse`), wrapping around.
  int32_t Neighbour(bool reverse) const;
  /// Makes `p` the current position and, when the list holds it, its mode the current one.
  /// No hook runs and no object changes.
  void MakeCurrent(int32_t p);
  /// Activates the object of the mode at `p` and deactivates every other mode's.
  void ActivateOnly(int32_t p) const;
  /// The current mode's GameType is LEVEL (false without a current mode).
  bool LevelBased() const;
  /// The current mode's stored best and attempts (0 without a current mode).
  int32_t Best() const;
  int32_t Attempts() const;
  /// Hands `report` (not owned) to every mode of the list.
  void HandReport(RunReport* report) const;
  /// Deletes every mode's stored best.
  void ResetScores() const;

 private:
  mutable bool warned_ = false;
};
