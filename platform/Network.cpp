/*
 * Answers whether the machine has a connection by scanning its network interfaces, unless the
 * forced-offline flag short-circuits the scan. Each query is also written to the outside record,
 * so asking has a side effect.
 */
#include "platform/Network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/OutsideRecord.h"

namespace rv::platform {
namespace {
bool g_offline = false;

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface can be listed without an address, so ifa_addr is tested before its family is
    // read.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    int family = a->ifa_addr->sa_family;
    if (family == AF_INET || family == AF_INET6) up = true;
  }
  freeifaddrs(list);
  return up;
}
}  // namespace

Reachability Network::Current() {
  Reachability r =
      (!g_offline && AnyInterfaceUp()) ? Reachability::ViaLocalArea : Reachability::NotReachable;
  OutsideRecord::Get().Add(r == Reachability::NotReachable ? "network.reachability none"
                                                           : "network.reachability local");
  return r;
}

void Network::SetForcedOffline(bool offline) { g_offline = offline; }
bool Network::forcedOffline() { return g_offline; }

}  // namespace rv::platform
