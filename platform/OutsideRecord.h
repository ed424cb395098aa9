#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace rv::platform {

/// The run's record of every call that crossed into the outside world, in order, with the
/// frame it happened in. Reported by --dump-state. Main thread only.
class OutsideRecord {
 public:
  struct Entry {
    int64_t frame;
    std::string call;
  };
  /// The process-wide record (cleared by a new Engine run via Clear).
  static OutsideRecord& Get();
  /// Appends `call` stamped with the current engine frame (0 before any engine exists).
  void Add(std::string call);
  const std::vector<Entry>& entries() const { return entries_; }
  void Clear() { entries_.clear(); }

 private:
  std::vector<Entry> entries_;
};

}  // namespace rv::platform
