#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/interfaces/AddressOpener.h"

namespace rv::platform {

/// Desktop facility. Only http and https addresses are opened; a store deep link
/// ("market://details?id=...") is mapped to the store's web page; anything else is refused.
/// Every call is written to the record of outside calls ("open.address ...") and kept in the
/// outbox. With a window it runs the desktop's opener (`xdg-open ADDRESS`) directly, without
/// a shell, so nothing in the address is ever interpreted; headless runs only record.
class DesktopAddressOpener final : public AddressOpener {
 public:
  static constexpr size_t kMaxAddressLength = 2048;

  ~DesktopAddressOpener() override;
  /// The built-in facility that AddressOpener::Get returns when nothing is installed.
  static DesktopAddressOpener& Default();

  /// Whether addresses are handed to the desktop's opener (off by default).
  void SetLaunchesBrowser(bool on) { launches_ = on; }
  bool launchesBrowser() const { return launches_; }
  /// The program and its leading arguments; the address is appended as the last argument.
  void SetLauncher(std::vector<std::string> argv) { launcher_ = std::move(argv); }

  OpenOutcome Open(std::string_view address) override;

  /// The web address opened for `address`; nullopt with `reason` set when it is refused.
  static std::optional<std::string> Resolve(std::string_view address, std::string* reason);

  /// Opener processes started and not yet seen to end.
  size_t runningLaunchers();

 private:
  void Reap();
  /// Starts the launcher for `target`; empty on success, otherwise why not.
  std::string Launch(const std::string& target);

  bool launches_ = false;
  std::vector<std::string> launcher_{"xdg-open"};
  std::vector<int> children_;  // process ids
};

}  // namespace rv::platform
