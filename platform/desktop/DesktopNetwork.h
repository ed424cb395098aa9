#pragma once

#include "platform/interfaces/Network.h"

namespace rv::platform {

/// The desktop answer comes from the machine's network interfaces (any non-loopback interface
/// that is up with an address counts as local area), unless the run is forced offline. Each
/// answer is written to the record of outside calls ("network.reachability ...").
class DesktopNetwork final : public Network {
 public:
  /// The built-in network that Network::Get returns when nothing is installed.
  static DesktopNetwork& Default();

  Reachability Current() override;
  /// --offline: the platform reports no connection at all, and the desktop services send
  /// and fetch nothing.
  static void SetForcedOffline(bool offline);
  static bool forcedOffline();
};

}  // namespace rv::platform
