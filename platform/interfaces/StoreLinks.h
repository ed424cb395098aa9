#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace rv::platform {

/// Addresses of the app store. A package identifier read from a data file ends up in a web
/// address and in an HTTP query, so only identifiers of the usual form are accepted and the
/// query value is always percent-encoded. Main thread only (the web base is a setting).
class StoreLinks {
 public:
  static constexpr const char* kDefaultWebBase = "https://store.rimvale.example";
  static constexpr const char* kDetailsPath = "/store/apps/details";
  static constexpr const char* kMarketDetails = "market://details?";
  static constexpr size_t kMaxBundleIdLength = 255;

  /// Letters, digits, '_' and '.', 1 to kMaxBundleIdLength characters, no empty part
  /// between dots ("com.example.game").
  static bool IsValidBundleId(std::string_view id);

  /// The store's web server, scheme and host (and port), without a trailing '/'.
  static void SetWebBase(std::string base);
  static const std::string& webBase();

  /// The app-details page of `bundleId`: web base + kDetailsPath + "?id=" + the encoded
  /// identifier. nullopt for an identifier IsValidBundleId refuses.
  static std::optional<std::string> DetailsPage(std::string_view bundleId);
  /// The deep link the store application answers: "market://details?id=" + identifier.
  static std::optional<std::string> MarketLink(std::string_view bundleId);
  /// "market://details?...id=X..." as the store's web page of X; nullopt when `address` is
  /// not such a link or X is not a valid identifier.
  static std::optional<std::string> MarketToWeb(std::string_view address);
};

}  // namespace rv::platform
