#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace rv::testing {

/// Runs `cmd` through the shell and collects what it writes to its standard output (redirect
/// inside `cmd` to choose the streams). Returns the raw wait status (-1 when it cannot start).
inline int RunShell(const std::string& cmd, std::string* out) {
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return -1;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p))
    if (out) out->append(buf, n);
  return pclose(p);
}

/// Runs the game binary with `args` (already shell-quoted by the caller; tests pass only
/// their own temporary paths), capturing stderr. Returns the exit code.
inline int RunRimvale(const std::string& args, std::string* errOut = nullptr) {
  std::string out;
  const int status = RunShell(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + RIMVALE_BIN + "' " +
                                  args + " 2>&1 >/dev/null",
                              &out);
  if (errOut) *errOut = out;
  if (status == -1) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

/// Runs the game binary with `args` and returns what it printed on stdout.
inline std::string RimvaleStdout(const std::string& args) {
  std::string out;
  RunShell(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + RIMVALE_BIN + "' " + args + " 2>/dev/null",
           &out);
  return out;
}

/// A fresh temporary folder, removed at the end of the test.
struct TempDir {
  std::filesystem::path path;
  TempDir() {
    char tmpl[] = "/tmp/rimvale-test-XXXXXX";
    path = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string operator/(const std::string& name) const { return (path / name).string(); }
};

inline std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline void WriteFile(const std::string& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace rv::testing
