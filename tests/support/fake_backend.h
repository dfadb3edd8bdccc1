#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/loopback_server.h"

/// A backend on loopback, which the game is pointed at for as long as it lives. It checks signatures and hashes
/// documents by code of its own, so that it can disagree with the client. Wait for it with `AwaitReally`.
///
/// It registers the player "p1" as "Guest#3", takes updates, names and purchases, tells the time and the latest
/// version, and holds the built-in documents until `SetDocument`.
class FakeBackend {
 public:
  static constexpr char kSecret[] = "loopbacksigningsecret01";
  static constexpr long kServerTime = 1700000000;

  FakeBackend();
  ~FakeBackend();

  /// To make one endpoint misbehave; `Recover` puts them all right again.
  LoopbackServer& Server() { return _server; }
  void Recover();

  /// The JSON text of each POST to the path so far. A wrong envelope or signature fails the test.
  std::vector<std::string> Payloads(const std::string& path) const;
  /// The name that the backend has for the player.
  std::string PlayerName() const;

  /// `records` is the JSON array that the document holds.
  void SetDocument(const std::string& name, const std::string& records);
  /// Announced with the text "New rooms!" and the picture "new.png".
  void SetLatestVersion(const std::string& version);
  /// Others have this name already, so the player would get this suffix.
  void TakeName(const std::string& name, int suffix);
  /// Refused with the message "Name not allowed".
  void BanName(const std::string& name);
  /// While held, a full player update takes effect but is not answered. Renames still are.
  void HoldUpdates(bool held);

 private:
  struct State;
  std::shared_ptr<State> _state;
  LoopbackServer _server;
};
