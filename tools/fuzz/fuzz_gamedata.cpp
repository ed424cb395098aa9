// libFuzzer target for the loaders of the sibling-games list and the cross-promotion records.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/interfaces/StoreLinks.h"
#include "services/CrossPromoRecords.h"
#include "services/TuvoCadeGameData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  TuvoCadeGameData::Result r = TuvoCadeGameData::Parse(text, "fuzz.json");
  for (const TuvoCadeGameData::Entry& e : r.entries) {
    // Whatever is accepted can go into a store address and a resource path safely.
    if (!rv::platform::StoreLinks::IsValidBundleId(e.bundleId)) __builtin_trap();
    if (!TuvoCadeGameData::IsValidGameName(e.gameName)) __builtin_trap();
  }
  for (const std::string& err : r.errors)
    if (err.rfind("fuzz.json: ", 0) != 0) __builtin_trap();  // every error names the file
  std::string error;
  auto promo = CrossPromoRecords::Parse(text, "Fuzz", "fuzz.json", &error);
  if (!promo && error.empty()) __builtin_trap();  // a refusal must say why
  return 0;
}
