/*
 * Answers whether this machine has a network by listing its interfaces afresh at each question,
 * then records the answer. The offline switch is tested first, so a forced-offline run reports no
 * connection without looking at the interfaces.
 */
#include "platform/desktop/DesktopNetwork.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/interfaces/OutsideRecord.h"
#include "platform/interfaces/ServiceSlot.h"

namespace rv::platform {
namespace {
bool g_offline = false;

bool AnyInterfaceUp() {
  ifaddrs* list = nullptr;
  // A failed listing counts as no network, and there is then no list to free.
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (ifaddrs* a = list; a && !up; a = a->ifa_next) {
    // An interface may be listed without an address, so the pointer is tested before the family is
    // read through it.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
    int family = a->ifa_addr->sa_family;
    // Only IP addresses count: link-layer entries can be listed for an interface that has no IP
    // address.
    if (family == AF_INET || family == AF_INET6) up = true;
  }
  freeifaddrs(list);
  return up;
}
}  // namespace

Network& Network::Get() { return ServiceSlot<Network>::Get<&DesktopNetwork::Default>(); }
void Network::Install(Network* n) { ServiceSlot<Network>::Install(n); }

DesktopNetwork& DesktopNetwork::Default() {
  static DesktopNetwork n;
  return n;
}

Reachability DesktopNetwork::Current() {
  Reachability r =
      (!g_offline && AnyInterfaceUp()) ? Reachability::ViaLocalArea : Reachability::NotReachable;
  OutsideRecord::Get().Add(r == Reachability::NotReachable ? "network.reachability none"
                                                           : "network.reachability local");
  return r;
}

void DesktopNetwork::SetForcedOffline(bool offline) { g_offline = offline; }
bool DesktopNetwork::forcedOffline() { return g_offline; }

}  // namespace rv::platform
