/*
 * Builds store addresses from package identifiers and turns market links into web pages. Both
 * builders check the identifier before using it, and MarketToWeb ends in DetailsPage, so an
 * identifier taken from a link passes the same check after decoding. The web base is shared state:
 * a change through SetWebBase affects pages built afterwards, not strings already returned.
 */
#include "platform/interfaces/StoreLinks.h"

#include <cctype>

#include "platform/interfaces/PercentEncoding.h"

namespace rv::platform {
namespace {
std::string& WebBase() {
  static std::string base = StoreLinks::kDefaultWebBase;
  return base;
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}
}  // namespace

bool StoreLinks::IsValidBundleId(std::string_view id) {
  if (id.empty() || id.size() > kMaxBundleIdLength || id.front() == '.' || id.back() == '.') return false;
  char previous = 0;
  for (char c : id) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                    c == '.';
    // Together with the tests on the first and last character this rules out empty parts: "a..b"
    // fails at the second dot.
    if (!ok || (c == '.' && previous == '.')) return false;
    previous = c;
  }
  return true;
}

void StoreLinks::SetWebBase(std::string base) {
  while (!base.empty() && base.back() == '/') base.pop_back();
  WebBase() = std::move(base);
}

const std::string& StoreLinks::webBase() { return WebBase(); }

std::optional<std::string> StoreLinks::DetailsPage(std::string_view bundleId) {
  if (!IsValidBundleId(bundleId)) return std::nullopt;
  return WebBase() + kDetailsPath + "?id=" + PercentEncoding::Encode(bundleId);
}

std::optional<std::string> StoreLinks::MarketLink(std::string_view bundleId) {
  if (!IsValidBundleId(bundleId)) return std::nullopt;
  return std::string(kMarketDetails) + "id=" + PercentEncoding::Encode(bundleId);
}

std::optional<std::string> StoreLinks::MarketToWeb(std::string_view address) {
  const std::string_view prefix = kMarketDetails;
  if (!StartsWithNoCase(address, prefix)) return std::nullopt;
  std::string_view query = address.substr(prefix.size());
  if (size_t hash = query.find('#'); hash != std::string_view::npos) query = query.substr(0, hash);
  std::optional<std::string> id;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view param = query.substr(0, amp);
    if (param.substr(0, 3) == "id=") {
      id = PercentEncoding::Decode(param.substr(3));
      if (!id) return std::nullopt;
    }
    // Needed to end the loop: npos + 1 wraps to 0, so the substr below would return the same query
    // again.
    if (amp == std::string_view::npos) break;
    query = query.substr(amp + 1);
  }
  if (!id) return std::nullopt;
  return DetailsPage(*id);
}

}  // namespace rv::platform
