/*
 * Gathers the machine's IPv4 addresses as numeric text, first from the network interfaces and then
 * from a lookup of the host name. Both steps append to one vector, and the second leaves out what
 * is already there, so interface addresses come first. A step that fails costs a warning, and
 * whatever the other one found is still returned.
 */
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>

#include "devconsole/http_util.h"
#include "engine/resources/log.h"
#include "framework/util/text.h"

namespace tollimo::HttpUtil {
namespace {

using engine::Log;

std::string AddressText(const sockaddr* address) {
  char text[NI_MAXHOST] = "";
  // Anything but AF_INET is measured as IPv6, so callers must pass an address of one of these two
  // families.
  const socklen_t length = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
  getnameinfo(address, length, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

void AddInterfaceAddresses(std::vector<std::string>& addresses) {
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Log::Warning("[HttpUtil] GetLocalIPv4 ERROR Fetching network interfaces");
  for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
    // An interface may come without an address; it then counts as AF_UNSPEC and is logged without
    // the pointer being read.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    const char* type = entry->ifa_flags & IFF_LOOPBACK ? "Loopback" : "Ethernet";
    if (family != AF_INET && family != AF_INET6) {
      Log::Debug(Util::Format("[HttpUtil] [NET INTERFACE] : {0} Status:{1}", type,
                              entry->ifa_flags & IFF_RUNNING ? "Up" : "Down"));
      continue;
    }
    const std::string address = AddressText(entry->ifa_addr);
    Log::Debug(Util::Format("[HttpUtil] [IP ADDRESS] : {0} - {1} - {2} - {3}", type, address,
                            family == AF_INET ? "IPv4" : "IPv6", family == AF_INET6));
    if (family == AF_INET) addresses.push_back(address);
  }
  freeifaddrs(first);
}

bool AddHostNameAddresses(std::vector<std::string>& addresses) {
  char name[NI_MAXHOST] = "";
  // One byte is held back, so the zeroed buffer still ends in a zero if a long name is cut short.
  if (gethostname(name, sizeof name - 1) != 0) return false;
  Log::Debug(std::string("[HttpUtil] Dns.HostName - ") + name);
  if (*name == '\0') return true;
  // No socket type is asked for, so one address may come back several times; the search below
  // keeps it single.
  const addrinfo wanted{.ai_family = AF_INET};
  addrinfo* first = nullptr;
  if (getaddrinfo(name, nullptr, &wanted, &first) != 0) return false;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    const std::string address = AddressText(entry->ai_addr);
    if (std::find(addresses.begin(), addresses.end(), address) == addresses.end()) addresses.push_back(address);
  }
  freeaddrinfo(first);
  return true;
}

}  // namespace

std::vector<std::string> GetLocalIPv4() {
  std::vector<std::string> addresses;
  AddInterfaceAddresses(addresses);
  if (!AddHostNameAddresses(addresses)) Log::Warning("[HttpUtil] GetLocalIPv4 ERROR Fetching DNS HostName");
  return addresses;
}

}  // namespace tollimo::HttpUtil
