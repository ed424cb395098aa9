/*
 * Checks an address, turns store links into web ones, and hands the result to an external opener
 * program or merely records it. Open drives the sequence: it collects ended children, calls
 * Resolve, then Launch if launching is on, and however that ends adds one row to the outbox.
 * Process ids of started openers stay in children_ until Reap sees them end; Open, the running
 * count and the destructor each call it.
 */
#include "platform/desktop/DesktopAddressOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "platform/desktop/Outbox.h"
#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"
#include "platform/interfaces/StoreLinks.h"

extern char** environ;

namespace rv::platform {
namespace {

// `prefix` must be lower case, because only the characters of `s` are folded.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

AddressOpener& AddressOpener::Get() { return ServiceSlot<AddressOpener>::Get<&DesktopAddressOpener::Default>(); }
void AddressOpener::Install(AddressOpener* o) { ServiceSlot<AddressOpener>::Install(o); }

DesktopAddressOpener& DesktopAddressOpener::Default() {
  static DesktopAddressOpener o;
  return o;
}

// Reap does not block, so an opener still running at this point is left to finish by itself.
DesktopAddressOpener::~DesktopAddressOpener() { Reap(); }

std::optional<std::string> DesktopAddressOpener::Resolve(std::string_view address, std::string* reason) {
  auto refuse = [&](const char* why) -> std::optional<std::string> {
    if (reason) *reason = why;
    return std::nullopt;
  };
  if (address.empty()) return refuse("empty address");
  if (address.size() > kMaxAddressLength) return refuse("address too long");
  // The cast keeps bytes of 0x80 and above from turning negative where char is signed; without it
  // they would compare below 0x20 and be refused.
  for (char c : address)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return refuse("spaces or control characters");
  if (StartsWithNoCase(address, "market:")) {
    std::optional<std::string> web = StoreLinks::MarketToWeb(address);
    if (!web) return refuse("not a store link with a valid package identifier");
    return web;
  }
  size_t hostStart = 0;
  if (StartsWithNoCase(address, "https://"))
    hostStart = 8;
  else if (StartsWithNoCase(address, "http://"))
    hostStart = 7;
  else
    return refuse("only http and https addresses are opened");
  const size_t hostEnd = address.find_first_of("/?#", hostStart);
  if ((hostEnd == std::string_view::npos ? address.size() : hostEnd) == hostStart) return refuse("no host");
  return std::string(address);
}

OpenOutcome DesktopAddressOpener::Open(std::string_view address) {
  Reap();
  OpenedAddress row{wallclock::NowUnixMs(), std::string(address), {}, {}};
  std::string reason;
  std::optional<std::string> target = Resolve(address, &reason);
  OpenOutcome outcome;
  if (!target) {
    outcome = OpenOutcome::Refused;
    OutsideRecord::Get().Add("open.address.refused " + std::string(address) + " reason=" + reason);
    log::Warn("address not opened ({}): {}", reason, address);
    row.outcome = "refused: " + reason;
  } else {
    row.target = *target;
    OutsideRecord::Get().Add("open.address " + *target);
    if (*target != address) log::Info("store link {} opened as {}", address, *target);
    if (!launches_) {
      outcome = OpenOutcome::Recorded;
      row.outcome = "recorded";
      log::Info("address to open (recorded, no browser in this run): {}", *target);
    } else if (std::string failure = Launch(*target); failure.empty()) {
      outcome = OpenOutcome::Launched;
      row.outcome = "launched";
      log::Info("opened {}", *target);
    } else {
      outcome = OpenOutcome::Failed;
      OutsideRecord::Get().Add("open.address.failed " + *target + " reason=" + failure);
      log::Warn("{} could not be opened: {}", *target, failure);
      row.outcome = "failed: " + failure;
    }
  }
  Outbox::Default().AddAddress(row);
  return outcome;
}

std::string DesktopAddressOpener::Launch(const std::string& target) {
  if (launcher_.empty()) return "no opener program";
  std::vector<std::string> args = launcher_;
  args.push_back(target);
  // These pointers refer into the strings of `args`, which must stay unchanged until the spawn
  // call returns. The closing null pointer marks the end of the array.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Input and output go to /dev/null; standard error is not redirected, so the opener's messages
  // still go where this process's do.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number rather than setting errno. Zero means the program was
  // started, not that it managed to open the address.
  if (rc != 0) return std::string(argv[0]) + ": " + std::strerror(rc);
  children_.push_back(pid);
  return {};
}

void DesktopAddressOpener::Reap() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    // A result of 0 means still running and keeps the id. ECHILD means there is no such child left
    // to wait for, so the id is dropped instead of staying in the list for good.
    return r == pid || (r < 0 && errno == ECHILD);
  });
}

size_t DesktopAddressOpener::runningLaunchers() {
  Reap();
  return children_.size();
}

}  // namespace rv::platform
