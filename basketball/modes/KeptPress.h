#pragma once

class FDGamesceneInstance;

namespace modes {

/// A press on the play area that came while no ball could be charged (the next ball was not
/// on its spot yet). It is kept while the finger stays down, and the charge starts as soon as
/// a ball is ready, so that an early press is never lost. One per mode; plain value.
class KeptPress {
 public:
  /// Call once a frame before the mode reads a fresh press. `ready`: a press now would start
  /// a charge. Keeps a fresh press on the play area when not ready, and returns true on the
  /// frame a kept press, still held, can start the charge (the hold counts from then).
  bool Due(const FDGamesceneInstance& mode, bool ready);
  /// Forgets a kept press (a new run, a continue).
  void Clear() { kept_ = false; }
  bool kept() const { return kept_; }

 private:
  bool kept_ = false;
};

}  // namespace modes
