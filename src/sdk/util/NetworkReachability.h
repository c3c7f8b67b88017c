#pragma once
// Whether the device reaches a network: on the desktop, some interface other
// than loopback is up and running with an IPv4 or IPv6 address (mobile data
// and local networks alike show up as such an interface).
#include <string>
#include <vector>

namespace QGF {

struct NetworkInterface {
    std::string name;
    bool up = false;
    bool running = false;
    bool loopback = false;
    bool hasAddress = false;  // an IPv4 or IPv6 address
};

// The machine's interfaces, one entry each.
std::vector<NetworkInterface> networkInterfaces();
bool reachesNetwork(const std::vector<NetworkInterface>& interfaces);

}  // namespace QGF
