/*
 * Answers a batch by asking HasLaunchIntent once per id, so results keep the input's order,
 * duplicates included.
 */
#include "platform/interfaces/PackageManager.h"

namespace rv::platform {

std::vector<bool> PackageManager::HasLaunchIntents(const std::vector<std::string_view>& bundleIds) {
  std::vector<bool> out;
  out.reserve(bundleIds.size());
  for (std::string_view id : bundleIds) out.push_back(HasLaunchIntent(id));
  return out;
}

}  // namespace rv::platform
