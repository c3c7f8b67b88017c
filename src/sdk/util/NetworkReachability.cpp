/*
 * Lists the machine's network interfaces and judges from them whether a network can be reached. It
 * reads interface state only and sends nothing. If the list cannot be had it is empty, which
 * reachesNetwork() takes as no network.
 */
#include "sdk/util/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>

namespace QGF {

std::vector<NetworkInterface> networkInterfaces() {
    std::vector<NetworkInterface> out;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    // getifaddrs gives one entry per interface and address family.
    for (ifaddrs* at = list; at; at = at->ifa_next) {
        if (!at->ifa_name) continue;
        auto it = std::find_if(out.begin(), out.end(), [&](const NetworkInterface& n) { return n.name == at->ifa_name; });
        if (it == out.end()) it = out.insert(out.end(), NetworkInterface{at->ifa_name});
        // Entries of one name are merged by OR, so an interface with a link-layer entry and then
        // an IPv4 one ends up with hasAddress set.
        it->up = it->up || (at->ifa_flags & IFF_UP);
        it->running = it->running || (at->ifa_flags & IFF_RUNNING);
        it->loopback = it->loopback || (at->ifa_flags & IFF_LOOPBACK);
        // ifa_addr may be null for an interface without an address.
        const int family = at->ifa_addr ? at->ifa_addr->sa_family : AF_UNSPEC;
        it->hasAddress = it->hasAddress || family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return out;
}

bool reachesNetwork(const std::vector<NetworkInterface>& interfaces) {
    return std::any_of(interfaces.begin(), interfaces.end(), [](const NetworkInterface& n) {
        return n.up && n.running && !n.loopback && n.hasAddress;
    });
}

}  // namespace QGF
