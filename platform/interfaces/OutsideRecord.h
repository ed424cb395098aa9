#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rv::platform {

/// The run's record of every call that crossed into the outside world, in order, with the
/// frame it happened in. Reported by --dump-state. Main thread only.
///
/// Calls are made during play (a clip played behind the hidden promotion on every throw), so
/// the record keeps its text in blocks it owns and reuses after Clear: adding a call
/// allocates only when a block or the entry list runs out, not once per call.
class OutsideRecord {
 public:
  struct Entry {
    int64_t frame;
    std::string_view call;  ///< into the record's own text; valid until Clear
  };
  /// The process-wide record (cleared by a new Engine run via Clear).
  static OutsideRecord& Get();
  /// Appends `call` followed by `arg` (one call's text) stamped with the current engine frame
  /// (0 before any engine exists). Both are copied.
  void Add(std::string_view call, std::string_view arg = {});
  const std::vector<Entry>& entries() const { return entries_; }
  /// Drops every entry; the first text block and the entry list's room are kept.
  void Clear();

 private:
  static constexpr size_t kBlockChars = 64 * 1024;
  static constexpr size_t kReservedEntries = 4096;

  OutsideRecord();
  char* Room(size_t chars);

  std::vector<Entry> entries_;
  std::vector<std::unique_ptr<char[]>> blocks_;
  std::vector<size_t> blockSizes_;
  size_t used_ = 0;  ///< chars used in the last block
};

}  // namespace rv::platform
