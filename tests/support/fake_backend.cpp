/*
 * Plays the server side of the game's backend protocol from one in-memory state. A request arrives
 * on a thread of the loopback server, has its envelope and signature checked, and is then answered
 * under a lock according to its path. The test thread changes the same state under the same lock,
 * so a change shows in the next reply. The constructor fills in the documents before it registers
 * the routes, and the route handlers share ownership of the state.
 */
#include "support/fake_backend.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <condition_variable>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"

namespace {

using Json = nlohmann::ordered_json;

// The part before the colon is the document's name, and the whole key is what the status reply
// lists.
constexpr const char* kStatusKeys[] = {"gameelement",       "spinrewards:1.0",   "levels:1.0",
                                       "actions:1.0",       "analytics:1.0",     "adsettings:1.01",
                                       "bubbleconfig:1.0",  "videosettings:1.0", "localnotifications:1.0",
                                       "gamesettings:1.01", "faq:1.0",           "gameitems:1.0"};

// Without a colon `find` gives npos and the whole key is kept: "levels:1.0" becomes "levels",
// "gameelement" stays as it is.
std::string NameIn(const std::string& statusKey) { return statusKey.substr(0, statusKey.find(':')); }

/// Of the text as ASCII, in which each UTF-16 unit of any other character is a question mark.
std::string Sha1(const std::string& text) {
  std::vector<unsigned char> ascii;
  for (const unsigned char byte : text) {
    if (byte < 0x80) ascii.push_back(byte);
    if (byte >= 0xc0) ascii.insert(ascii.end(), byte >= 0xf0 ? 2 : 1, '?');
  }
  unsigned char digest[SHA_DIGEST_LENGTH];
  SHA1(ascii.data(), ascii.size(), digest);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

// Writes the value without spaces and with its members sorted by lower-cased key, so that the
// order in the source doesn't affect the hash: {"b":1,"A":[2,1]} becomes {"A":[2,1],"b":1}.
std::string Canonical(const Json& value) {
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  if (value.is_primitive()) return value.dump();
  std::multimap<std::string, std::string> members;
  for (const auto& member : value.items()) {
    // Array elements share an empty sort key, and a multimap keeps equal keys in insertion order,
    // so arrays keep theirs. Sorting by index text would put "10" before "2".
    std::string order = value.is_object() ? member.key() : "";
    for (char& letter : order) letter = static_cast<char>(std::tolower(letter));
    members.emplace(order, (value.is_object() ? Json(member.key()).dump() + ":" : "") + Canonical(member.value()));
  }
  std::string text;
  for (const auto& [order, member] : members) text += (text.empty() ? "" : ",") + member;
  return value.is_object() ? "{" + text + "}" : "[" + text + "]";
}

/// The payload's JSON text, if the body is the envelope that it should be.
std::optional<std::string> Open(const std::string& body) {
  const std::string escaped = Json::parse(body).at("payload");
  // The body is compared as one text, spaces included. The signature covers the payload while it
  // is still percent-encoded, so decoding has to come afterwards.
  if (body != R"({ "key":")" + Sha1(escaped + "&" + FakeBackend::kSecret) + R"(", "payload":")" + escaped + R"(" })") {
    ADD_FAILURE() << "Badly signed: " << body;
    return std::nullopt;
  }
  std::string text;
  for (std::size_t i = 0; i < escaped.size(); ++i) {
    // Undoes form encoding: "%7B+1" becomes "{ 1". The extra step of two skips the hex digits just
    // read.
    if (escaped[i] == '%') {
      text += static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      text += escaped[i] == '+' ? ' ' : escaped[i];
    }
  }
  return text;
}

}  // namespace

struct FakeBackend::State {
  std::mutex lock;
  std::condition_variable released;
  bool holdUpdates = false;

  Json player;
  Json documents;
  std::string latestVersion = "6.0";
  std::map<std::string, int> suffixes{{"Guest", 3}};
  std::set<std::string> banned;

  LoopbackServer::Reply Serve(const LoopbackServer::Request& request) {
    // A GET has no envelope to check and counts as an empty set of fields.
    const auto payload = request.method == "POST" ? Open(request.body) : "{}";
    if (!payload) return {.status = 403};
    const Json fields = Json::parse(*payload);

    std::unique_lock guard(lock);
    const bool isBanned = banned.contains(fields.value("nm", ""));
    // The result is worked out before the wait below, so a held update has already changed the
    // player and its reply is fixed.
    const Json reply{{"error", false},
                     {"msg", isBanned ? "Name not allowed" : ""},
                     {"result", Result(request.path, fields, isBanned)}};
    // Waiting gives up the lock, so other requests and the test's setters can go on meanwhile.
    // Only requests that carry "wlt" are held.
    if (fields.contains("wlt")) released.wait(guard, [this] { return !holdUpdates; });
    return {reply.dump()};
  }

  Json Result(const std::string& path, const Json& fields, bool isBanned) {
    if (path == "/Player/Register") {
      // Registering replaces the whole player, so whatever earlier updates stored is dropped.
      player = Json::parse(R"({"_id": "p1", "nm": "Guest", "nms": 3, "wlt": {}, "gd": {}, "eq": {}})");
      return {{"player", player}};
    }
    if (path == "/Player/Update") {
      if (isBanned) return {{"updated", false}};
      // Fields that the request leaves out keep their stored values.
      for (const char* key : {"_id", "nm", "wlt", "gd", "io", "eq"}) {
        if (fields.contains(key)) player[key] = fields[key];
      }
      // Looking up an unknown name inserts it with 0: "Guest" gets 3, a name nobody has taken gets
      // 0.
      player["nms"] = suffixes[fields.at("nm")];
      return {{"updated", true}, {"player", player}};
    }
    if (path == "/Player/CheckName") {
      const int suffix = suffixes[fields.at("nm")];
      return {{"available", !isBanned && suffix == 0}, {"banned", isBanned}, {"nms", suffix}};
    }
    if (path == "/Data/Status") {
      Json hashes;
      // Hashed afresh for each request, so a document replaced by `SetDocument` gets its new hash
      // at the next status check.
      for (const char* key : kStatusKeys) hashes[key] = Sha1(Canonical(documents[NameIn(key)]));
      return hashes;
    }
    if (path == "/Data/Sync") return {{fields.at("tp"), documents[fields.at("tp").get<std::string>()]}};
    if (path == "/Util/GetTime") return {{"st", kServerTime}};
    if (path == "/Status/Version") return {{"vr", latestVersion}};
    if (path == "/Status/UpgradeInfo")
      return {{"upg", {{"su", {{"vr", latestVersion}, {"txt", "New rooms!"}, {"img", "new.png"}}}}}};
    return {{"success", true}};
  }
};

FakeBackend::FakeBackend() : _state(std::make_shared<State>()) {
  for (const char* key : kStatusKeys) {
    const std::string name = NameIn(key);
    // No lock is needed yet, because no route leads to the state before `Recover`.
    _state->documents[name] = Json::parse(engine::Resources::Text("jsons/" + name).value()).at(name);
  }
  Recover();
}

FakeBackend::~FakeBackend() {
  // Must come first: a handler still waiting for the release would keep its server thread busy
  // while `_server` is being destroyed.
  HoldUpdates(false);
  engine::Deployment::Overlay(R"({"backend_url": ""})");
}

void FakeBackend::Recover() {
  engine::Deployment::Overlay(
      Json{{"backend_url", _server.Url()}, {"signing_secret", kSecret}, {"online", true}}.dump());
  for (const char* path : {"/Player/Register", "/Player/Update", "/Player/CheckName", "/Data/Status", "/Data/Sync",
                           "/Purchase/Make", "/Util/GetTime", "/Status/Version", "/Status/UpgradeInfo"}) {
    // The bound shared pointer keeps the state alive for as long as a handler exists. Routing a
    // path again replaces whatever a test had put there.
    _server.Route(path, std::bind_front(&State::Serve, _state));
  }
}

std::vector<std::string> FakeBackend::Payloads(const std::string& path) const {
  std::vector<std::string> payloads;
  // A body that fails the check becomes an empty string, so the positions still match those of the
  // requests.
  for (const auto& request : _server.Requests(path)) payloads.push_back(Open(request.body).value_or(""));
  return payloads;
}

std::string FakeBackend::PlayerName() const {
  const std::lock_guard guard(_state->lock);
  // Before the first registration there is no "nm", and the name is empty.
  return _state->player.contains("nm") ? _state->player["nm"].get<std::string>() : "";
}

void FakeBackend::SetDocument(const std::string& name, const std::string& records) {
  const std::lock_guard guard(_state->lock);
  _state->documents[name] = Json::parse(records);
}

void FakeBackend::SetLatestVersion(const std::string& version) {
  const std::lock_guard guard(_state->lock);
  _state->latestVersion = version;
}

void FakeBackend::TakeName(const std::string& name, int suffix) {
  const std::lock_guard guard(_state->lock);
  _state->suffixes[name] = suffix;
}

void FakeBackend::BanName(const std::string& name) {
  const std::lock_guard guard(_state->lock);
  _state->banned.insert(name);
}

void FakeBackend::HoldUpdates(bool held) {
  const std::lock_guard guard(_state->lock);
  _state->holdUpdates = held;
  // Waiters check `holdUpdates` again when woken, so notifying is harmless when updates are being
  // held.
  _state->released.notify_all();
}
