// libFuzzer target for the address checks: package identifiers, store links, the addresses
// the game opens and percent-encoding.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/desktop/DesktopAddressOpener.h"
#include "platform/interfaces/PercentEncoding.h"
#include "platform/interfaces/StoreLinks.h"

namespace {
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
// Schemes are case-insensitive ("HTTPS://" is a web page too).
bool IsWeb(std::string_view s) {
  std::string head(s.substr(0, 8));
  for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return StartsWith(head, "http://") || StartsWith(head, "https://");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rv::platform;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool valid = StoreLinks::IsValidBundleId(text);
  if (valid != StoreLinks::DetailsPage(text).has_value()) __builtin_trap();
  if (valid != StoreLinks::MarketLink(text).has_value()) __builtin_trap();
  if (auto web = StoreLinks::MarketToWeb(text); web && !StartsWith(*web, StoreLinks::webBase())) __builtin_trap();
  std::string reason;
  if (auto target = DesktopAddressOpener::Resolve(text, &reason)) {
    // Only web pages are opened, never anything the desktop opener could run or read.
    if (!IsWeb(*target)) __builtin_trap();
    if (target->size() > DesktopAddressOpener::kMaxAddressLength) __builtin_trap();
  } else if (reason.empty()) {
    __builtin_trap();  // a refusal says why
  }
  const std::string encoded = PercentEncoding::Encode(text);
  auto decoded = PercentEncoding::Decode(encoded);
  if (!decoded || *decoded != text) __builtin_trap();
  PercentEncoding::Decode(text);
  return 0;
}
