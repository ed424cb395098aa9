#pragma once

namespace rv::platform {

/// What kind of connection the platform reports.
enum class Reachability { NotReachable, ViaCarrierData, ViaLocalArea };

/// Network reachability. Main thread only.
class Network {
 public:
  virtual ~Network() = default;
  /// The connection the device has now.
  virtual Reachability Current() = 0;

  /// The network the game asks (the desktop one unless a test installs another). Not owned
  /// by the caller.
  static Network& Get();
  /// Installs `n` (not owned); nullptr restores the desktop one.
  static void Install(Network* n);
};

}  // namespace rv::platform
