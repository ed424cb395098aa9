// libFuzzer target for the store openers given a damaged file: the first byte picks the
// store (progress, leaderboards and achievements, outbox), the rest is its file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "FuzzScratch.h"

#include "engine/prefs/PrefStore.h"
#include "platform/desktop/GameServicesStore.h"
#include "platform/desktop/Outbox.h"

namespace {
namespace fs = std::filesystem;

const fs::path& Root() { return rv::fuzz::ScratchDir("stores"); }
}  // namespace

// Refusals are logged as warnings; on stderr at every run they would cost most of the time.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  rv::log::Init(rv::log::Level::Error);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const fs::path dir = Root() / "data";
  std::error_code ec;
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  const int which = data[0] % 3;
  const char* names[] = {"prefs.sqlite3", rv::platform::GameServicesStore::kFileName, rv::platform::Outbox::kFileName};
  std::ofstream(dir / names[which], std::ios::binary)
      .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
  std::string error;
  if (which == 0) {
    rv::PrefStore store;
    if (store.Open(dir, &error)) {
      // The game's own reads of what the file holds, then a write that must be kept.
      store.GetInt("Hit");
      store.GetString("rewardDaily");
      store.GetFloat("Volume");
      store.SetInt("Hit", 7);
      if (store.Flush() && store.GetInt("Hit") != 7) __builtin_trap();
    } else if (error.empty()) {
      __builtin_trap();  // a refusal says why
    }
  } else if (which == 1) {
    rv::platform::GameServicesStore store;
    if (store.Open(dir, &error)) {
      for (const auto& a : store.Achievements()) store.Achievement(a.id);
      store.TopScores("fuzz");
      store.Best("fuzz");
    } else if (error.empty()) {
      __builtin_trap();
    }
  } else {
    rv::platform::Outbox outbox;
    outbox.SetDataDirectory(dir);
    outbox.Shares();
    outbox.Addresses();
    outbox.Notifications();
  }
  return 0;
}
