#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/RunBinary.h"

namespace rv::testing {

/// Runs the game headless for `frames` frames with `script` (written as run.txt in `dir`) on
/// the data folder `data`, `extra` options last; returns the state dump, or null after a test
/// failure naming what the run printed when it did not exit 0.
inline nlohmann::json RunScripted(const TempDir& dir, const std::string& data, const std::string& script, int frames,
                                  const std::string& extra = "") {
  WriteFile(dir / "run.txt", script);
  std::string err;
  const int code = RunRimvale("--headless --frames " + std::to_string(frames) + " --seed 3 --data-dir '" + data +
                                  "' --script '" + (dir / "run.txt") + "' --dump-state '" + (dir / "state.json") +
                                  "' " + extra,
                              &err);
  EXPECT_EQ(code, 0) << err;
  if (code != 0) return {};
  return nlohmann::json::parse(ReadFile(dir / "state.json"));
}

}  // namespace rv::testing
