// libFuzzer target for the battery game's level table (RVLevelTable).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "minigames/battery/RVLevelTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const RVLevelTable::Result r = RVLevelTable::Parse(text, "battery_levels.csv");
  // A refusal names the file and gives no levels; what is accepted can be played.
  if (!r.error.empty() && (r.error.rfind("battery_levels.csv: row ", 0) != 0 || !r.levels.empty())) __builtin_trap();
  if (r.error.empty() && r.levels.empty()) __builtin_trap();
  for (const RVLevelData& l : r.levels)
    if (l.max < 1 || l.speed < 1.f || l.target < 0 || l.target > l.max) __builtin_trap();
  // Fields never reach past the text.
  for (const RVLevelTable::Field& f : RVLevelTable::SplitFields(text))
    if (f.text.data() < text.data() || f.text.data() + f.text.size() > text.data() + text.size()) __builtin_trap();
  return 0;
}
