// libFuzzer target for the stored date of the daily reward ("rewardDaily").
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/ZRewardsMgr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (auto t = ZRewardsMgr::ParseDate(text)) {
    // A date that reads is one the game could have written: it reads back the same.
    const std::string again = ZRewardsMgr::FormatDate(*t);
    auto back = ZRewardsMgr::ParseDate(again);
    if (!back || ZRewardsMgr::FormatDate(*back) != again) __builtin_trap();
  }
  return 0;
}
