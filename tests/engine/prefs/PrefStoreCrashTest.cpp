// A process killed with SIGKILL in the middle of flushing keeps every flush that returned and
// leaves an intact store behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <thread>

#include "tests/engine/prefs/PrefTestSupport.h"

namespace {

using rv::PrefStore;
using rv::test::TempDir;

// Forks a child that commits a fixed set of values, reports this with one byte through a pipe and
// then keeps flushing until the parent kills it. The parent waits for that byte, sleeps for the
// case's delay, sends the signal and reaps the child. It then opens the same folder and compares
// the contents with the fixed set. The store is opened after the fork in both processes, so no
// database connection is shared across it.
constexpr int kFlushedKeys = 400;

// Parent and child both call this and must get the same map, so it depends on nothing but the
// index. It holds 1200 entries, from int0 = -1000 to int399 = 1793; the quotes in the texts
// exercise SQL quoting.
rv::test::PrefMap FlushedBeforeSignal() {
  rv::test::PrefMap m;
  for (int i = 0; i < kFlushedKeys; ++i) {
    m["int" + std::to_string(i)] = i * 7 - 1000;
    m["float" + std::to_string(i)] = static_cast<float>(i) * 0.1f;
    m["text" + std::to_string(i)] = "value '" + std::to_string(i) + "'";
  }
  return m;
}

// Runs in the forked child; never returns.
[[noreturn]] void ChildWritesForever(const std::filesystem::path& dir, int fd) {
  PrefStore s;
  if (!s.Open(dir)) _exit(3);
  for (const auto& [k, v] : FlushedBeforeSignal()) {
    if (auto* i = std::get_if<int32_t>(&v)) s.SetInt(k, *i);
    if (auto* f = std::get_if<float>(&v)) s.SetFloat(k, *f);
    if (auto* t = std::get_if<std::string>(&v)) s.SetString(k, *t);
  }
  if (!s.Flush()) _exit(4);
  if (write(fd, "F", 1) != 1) _exit(5);
  for (int32_t n = 1;; ++n) {
    // Each flush writes the counter in three places; a torn commit would let them disagree.
    s.SetInt("counter", n);
    s.SetString("counter_text", std::to_string(n));
    s.SetFloat("counter_float", static_cast<float>(n));
    for (int j = 0; j < 30; ++j)
      s.SetString("noise" + std::to_string((n + j) % 97), std::string(n % 300, 'n'));
    if (n % 5 == 0) s.DeleteKey("noise" + std::to_string(n % 97));
    s.Flush();
  }
}

TEST(PrefStoreCrash, KilledWhileFlushingKeepsEveryCompletedFlush) {
  // Kill at once, during the first loop flushes, and after many of them.
  for (int delayMs : {0, 2, 10, 40}) {
    SCOPED_TRACE("kill after " + std::to_string(delayMs) + " ms");
    TempDir dir;
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      ChildWritesForever(dir.path(), fds[1]);
    }
    // With this copy of the write end closed, a child that exits early shows up as end of file:
    // read returns 0 and the wait ends before the 30 seconds are up.
    close(fds[1]);
    pollfd p{fds[0], POLLIN, 0};
    char byte = 0;
    bool ready = poll(&p, 1, 30000) == 1 && read(fds[0], &byte, 1) == 1 && byte == 'F';
    if (ready) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(fds[0]);
    ASSERT_TRUE(ready) << "child did not flush (exit status " << status << ")";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    PrefStore s;
    std::string err;
    ASSERT_TRUE(s.Open(dir.path(), &err)) << err;
    EXPECT_TRUE(s.movedAside().empty()) << "store was judged unreadable: " << s.movedAside();
    auto snap = s.Snapshot();
    for (const auto& [k, v] : FlushedBeforeSignal()) {
      auto it = snap.find(k);
      ASSERT_NE(it, snap.end()) << k;
      EXPECT_TRUE(rv::test::SameValue(it->second, v))
          << k << ": " << rv::test::Describe(it->second);
    }
    // A kill before the first loop commit leaves no counter at all; the three defaults then agree
    // as 0, "0" and 0.
    const int32_t counter = s.GetInt("counter", 0);
    EXPECT_EQ(s.GetString("counter_text", "0"), std::to_string(counter));
    EXPECT_EQ(s.GetFloat("counter_float", 0.f), static_cast<float>(counter));
    s.Close();
    EXPECT_EQ(rv::test::IntegrityCheck(dir.store()), "ok");
  }
}

}  // namespace
