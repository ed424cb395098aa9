/*
 * Checks what happens to an address given to the desktop opener: with launching on it goes to an
 * external process, otherwise it is just recorded. The outcome can be read from the return value,
 * the shared Outbox and the shared OutsideRecord, which is why the tests clear or redirect those
 * first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/desktop/DesktopAddressOpener.h"
#include "platform/desktop/Outbox.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/StoreLinks.h"
#include "tests/support/RunBinary.h"

namespace {
using rv::platform::DesktopAddressOpener;
using rv::platform::OpenOutcome;

// Waits (at most 5 s) for the opener processes to end.
bool WaitForLaunchers(DesktopAddressOpener& o) {
  // 500 rounds of 10 ms make the 5 s limit; the result tells an opener that ended from one still
  // running.
  for (int i = 0; i < 500 && o.runningLaunchers() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return o.runningLaunchers() == 0;
}

TEST(AddressLaunch, TheAddressReachesTheOpenerAsOneUninterpretedArgument) {
  rv::testing::TempDir dir;
  rv::platform::Outbox::Default().SetDataDirectory(dir.path);
  rv::platform::OutsideRecord::Get().Clear();
  // After `sh -c script`, the next word becomes $0 and the one after it $1, so this path is $0 and
  // the address added by the opener is $1.
  const std::string got = dir / "argument";
  const std::string canary = dir / "injected";
  DesktopAddressOpener opener;
  opener.SetLaunchesBrowser(true);
  // The stand-in opener writes its last argument to a file; the address is never part of
  // the script, only its argument.
  opener.SetLauncher({"/bin/sh", "-c", "printf '%s' \"$1\" > \"$0\"", got});
  // ${IFS} would expand to whitespace in a shell, so the address needs no raw space; had a shell
  // interpreted it, `touch` would have created the canary file.
  const std::string address = "https://a.example/?q=$(touch${IFS}" + canary + ")&x=`id`;echo${IFS}'hi'\"|\"";
  EXPECT_EQ(opener.Open(address), OpenOutcome::Launched);
  ASSERT_TRUE(WaitForLaunchers(opener));
  EXPECT_EQ(rv::testing::ReadFile(got), address);
  EXPECT_FALSE(std::filesystem::exists(canary));

  EXPECT_EQ(opener.Open("javascript:alert(1)"), OpenOutcome::Refused);
  opener.SetLauncher({"/no/such/opener"});
  EXPECT_EQ(opener.Open("https://a.example/"), OpenOutcome::Failed);

  // All three attempts leave a row in call order, also those that started no process; the refused
  // one keeps an empty target instead of the address.
  const auto rows = rv::platform::Outbox::Default().Addresses();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].outcome, "launched");
  EXPECT_EQ(rows[1].target, "");
  EXPECT_EQ(rows[1].outcome.rfind("refused: ", 0), 0u) << rows[1].outcome;
  EXPECT_EQ(rows[2].outcome.rfind("failed: ", 0), 0u) << rows[2].outcome;
  // The Outbox is shared, so it must let go of the temporary folder before that folder disappears.
  rv::platform::Outbox::Default().SetDataDirectory({});
}

TEST(AddressLaunch, WithoutAWindowAddressesAreOnlyRecorded) {
  rv::platform::OutsideRecord::Get().Clear();
  DesktopAddressOpener opener;
  opener.SetLauncher({"/bin/false"});
  EXPECT_EQ(opener.Open("market://details?id=com.tuvo.x"), OpenOutcome::Recorded);
  EXPECT_EQ(opener.runningLaunchers(), 0u);
  const auto& calls = rv::platform::OutsideRecord::Get().entries();
  ASSERT_FALSE(calls.empty());
  // The market address is recorded in its web form, with the same id under the default store base.
  EXPECT_EQ(calls.back().call, std::string("open.address ") + rv::platform::StoreLinks::kDefaultWebBase +
                                   "/store/apps/details?id=com.tuvo.x");
}

}  // namespace
