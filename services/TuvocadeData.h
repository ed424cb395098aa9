#pragma once
#include <cstdint>
#include <string>

/// One game of the sibling-games panel. Tag 0: the featured game; above 0: the badge style
/// shown while it is not installed; 3 also: it cannot be opened; -1: the store knows it.
struct TuvocadeData {
  static constexpr int32_t kFeaturedTag = 0;
  static constexpr int32_t kUnavailableTag = 3;
  static constexpr int32_t kFoundInStoreTag = -1;

  std::string BundleId;
  std::string GameName;
  bool isInstalled = false;
  int32_t Tag = 0;
};
