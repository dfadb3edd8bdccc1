/*
 * Measures how long a host takes to answer by starting a non-blocking TCP connection in the
 * constructor and polling it from IsDone. Both end in Settle, which records the time and closes
 * the socket.
 */
#include "engine/net/ping.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/resources/deployment.h"
#include "engine/time/clock.h"

namespace engine {

Ping::Ping(const std::string& address) : _start(Clock::RealTime()) {
  // The port of the web is the one that a firewall most likely lets through.
  sockaddr_in host{.sin_family = AF_INET, .sin_port = htons(443)};
  if (!Deployment::Flag("online") || inet_pton(AF_INET, address.c_str(), &host.sin_addr) != 1) return;
  _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (_socket < 0) return;
  const int outcome = connect(_socket, reinterpret_cast<sockaddr*>(&host), sizeof host) == 0 ? 0 : errno;
  // EINPROGRESS leaves the attempt for IsDone to settle; any other outcome is final already.
  if (outcome != EINPROGRESS) Settle(outcome);
}

Ping::~Ping() {
  if (_socket >= 0) close(_socket);
}

bool Ping::IsDone() {
  if (pollfd watched{_socket, POLLOUT}; _socket >= 0 && poll(&watched, 1, 0) > 0) {
    int outcome = 0;
    socklen_t size = sizeof outcome;
    // A poll result only tells that the attempt has ended; SO_ERROR tells how.
    Settle(getsockopt(_socket, SOL_SOCKET, SO_ERROR, &outcome, &size) == 0 ? outcome : errno);
  }
  return _time >= 0;
}

void Ping::Settle(int outcome) {
  // Other errors leave _time at -1, so IsDone stays false for good.
  if (outcome == 0 || outcome == ECONNREFUSED) _time = static_cast<int>((Clock::RealTime() - _start) * 1000);
  close(std::exchange(_socket, -1));
}

}  // namespace engine
