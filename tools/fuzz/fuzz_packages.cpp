// libFuzzer target for the list of installed packages (installed_packages.txt).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "FuzzScratch.h"

#include "platform/desktop/DesktopPackageManager.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/StoreLinks.h"

namespace {
const std::filesystem::path& Dir() { return rv::fuzz::ScratchDir("packages"); }
}  // namespace

// Refusals are logged as warnings; on stderr at every run they would cost most of the time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rv::log::Init(rv::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::ofstream(Dir() / rv::platform::DesktopPackageManager::kFileName, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  rv::platform::OutsideRecord::Get().Clear();  // each query is recorded
  rv::platform::DesktopPackageManager pm;
  pm.SetDataDirectory(Dir());
  const std::vector<std::string> installed = pm.Installed();
  for (const std::string& id : installed) {
    if (!rv::platform::StoreLinks::IsValidBundleId(id)) __builtin_trap();  // only well-formed ids
    if (!pm.HasLaunchIntent(id)) __builtin_trap();
  }
  std::vector<std::string_view> ids(installed.begin(), installed.end());
  ids.push_back("com.tuvo.notlisted");
  const std::vector<bool> answers = pm.HasLaunchIntents(ids);
  if (answers.size() != ids.size()) __builtin_trap();
  for (size_t i = 0; i + 1 < ids.size(); ++i)
    if (!answers[i]) __builtin_trap();
  return 0;
}
