#pragma once
// Helpers shared by the preference store tests: scratch folders, raw file access and exact
// comparison of snapshots (floats bit for bit).
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/prefs/PrefStore.h"

namespace rv::test {

namespace fs = std::filesystem;
using PrefMap = std::map<std::string, PrefStore::Value, std::less<>>;

/// A fresh folder under the system temp folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "rimvale-prefs-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) ADD_FAILURE() << "mkdtemp failed for " << tmpl;
    path_ = tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const fs::path& path() const { return path_; }
  fs::path store() const { return path_ / "prefs.sqlite3"; }

 private:
  fs::path path_;
};

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Describe(const PrefStore::Value& v) {
  std::ostringstream os;
  switch (v.index()) {
    case 0: os << "int " << std::get<int32_t>(v); break;
    case 1:
      os << "float " << std::get<float>(v) << " (bits 0x" << std::hex
         << std::bit_cast<uint32_t>(std::get<float>(v)) << ")";
      break;
    default: os << "text \"" << std::get<std::string>(v) << "\""; break;
  }
  return os.str();
}

inline bool SameValue(const PrefStore::Value& a, const PrefStore::Value& b) {
  if (a.index() != b.index()) return false;
  if (a.index() == 1)
    return std::bit_cast<uint32_t>(std::get<float>(a)) ==
           std::bit_cast<uint32_t>(std::get<float>(b));
  return a == b;
}

/// Same keys, same types, same values (floats bit for bit).
inline testing::AssertionResult SameSnapshot(const PrefMap& got, const PrefMap& want) {
  for (const auto& [k, v] : want) {
    auto it = got.find(k);
    if (it == got.end()) return testing::AssertionFailure() << "missing key '" << k << "'";
    if (!SameValue(it->second, v))
      return testing::AssertionFailure()
             << "key '" << k << "': got " << Describe(it->second) << ", want " << Describe(v);
  }
  for (const auto& [k, v] : got)
    if (!want.count(k))
      return testing::AssertionFailure() << "unexpected key '" << k << "' = " << Describe(v);
  return testing::AssertionSuccess();
}

/// Runs SQL on a file with a connection of its own (to build or inspect files the store
/// would never write itself).
inline void ExecRaw(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* msg = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
  EXPECT_EQ(rc, SQLITE_OK) << (msg ? msg : "") << " in: " << sql;
  sqlite3_free(msg);
  sqlite3_close(db);
}

inline std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* o, int, char** v, char**) {
          *static_cast<std::string*>(o) += v[0] ? v[0] : "";
          return 0;
        },
        &out, nullptr);
  } else {
    out = sqlite3_errmsg(db);
  }
  sqlite3_close(db);
  return out;
}

inline std::string UtcStampAt(std::time_t t) {
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

/// Runs `fn` in a forked child without root rights (as "nobody" when the tests run as root),
/// so that file permissions apply. Returns the child's exit code (-1 if it did not exit);
/// what `fn` writes to the given descriptor comes back in `output`.
inline int RunUnprivileged(const std::function<int(int fd)>& fn, std::string& output) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
    _exit(fn(fds[1]));
  }
  close(fds[1]);
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) output.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace rv::test
