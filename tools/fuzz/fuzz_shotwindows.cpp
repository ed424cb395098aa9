// libFuzzer target for the report of scoring hold windows (resources/shot_windows.txt).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/drive/Autoplay.h"
#include "tools/drive/ShotChecker.h"

// Feeds the same bytes to both readers of the report: ParseReport, whose results and messages are
// checked, and Autoplay, which only has to get through them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> errors;
  for (const rv::basketball::LineResult& r : rv::basketball::ParseReport(text, "fuzz.txt", &errors)) {
    if (r.line.mode < 0 || r.line.mode > rv::basketball::kMaxReportMode) __builtin_trap();
    // A window may cover a single frame: 5 to 5 passes, while 5 to 4 or -1 to 3 traps.
    for (const rv::basketball::HoldWindow& w : r.windows)
      if (w.firstFrame < 0 || w.lastFrame < w.firstFrame) __builtin_trap();
  }
  for (const std::string& e : errors)
    if (e.rfind("fuzz.txt: line ", 0) != 0) __builtin_trap();  // every error names file and line
  // Nothing the bot loads is checked, so only a crash or a sanitizer report can fail this part.
  rv::basketball::Autoplay bot;
  bot.LoadHoldsFromText(text, "fuzz.txt");
  return 0;
}
