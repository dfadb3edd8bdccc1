#pragma once

#include <string>

namespace engine {

/// Finds out whether a host answers. Real pings need privileges, so this opens a connection and sends nothing; being
/// refused is an answer too.
class Ping {
 public:
  /// Anything but a dotted IPv4 address never answers, and nothing does while the deployment is not "online".
  explicit Ping(const std::string& address);
  Ping(const Ping&) = delete;
  ~Ping();

  /// Looks whether the answer has come.
  bool IsDone();
  /// Milliseconds until the answer was seen; -1 before that.
  int Time() const { return _time; }

 private:
  void Settle(int outcome);

  int _socket = -1;
  double _start;
  int _time = -1;
};

}  // namespace engine
