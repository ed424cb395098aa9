#pragma once

namespace rv::platform {

/// What kind of connection the platform reports.
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

/// Network reachability. The desktop answer comes from the machine's network interfaces
/// (any non-loopback interface that is up with an address counts as local area), unless the
/// run is forced offline.
class Network {
 public:
  static Reachability Current();
  /// --offline: the platform reports no connection at all.
  static void SetForcedOffline(bool offline);
  static bool forcedOffline();
};

}  // namespace rv::platform
