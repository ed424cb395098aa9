// libFuzzer target for the level tables ("level_data", "shooter_data") and their rows.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "basketball/modes/CSVReaderPlus.h"
#include "basketball/modes/LevelRows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const CSVReaderPlus::Rows rows = CSVReaderPlus::Parse(text);
  for (size_t i = 0; i <= rows.size(); ++i) {
    std::string error;
    auto level = LevelRow::Read(rows, i, &error);
    if (!level && error.rfind("level_data: ", 0) != 0) __builtin_trap();  // a refusal names the table
    // Whatever is accepted is a court that can be built.
    if (level && !(std::isfinite(level->Gravity) && level->Gravity > 0 && level->Sensitivity > 0 &&
                   std::isfinite(level->BoardY) && std::isfinite(level->BallX) && level->MovementSpeed >= 0))
      __builtin_trap();
    error.clear();
    auto shooter = ShooterRow::Read(rows, i, &error);
    if (!shooter && error.rfind("shooter_data: ", 0) != 0) __builtin_trap();
    if (shooter && !(shooter->BoardSize > 0 && shooter->Sensitivity > 0 && std::isfinite(shooter->BoardY)))
      __builtin_trap();
  }
  return 0;
}
