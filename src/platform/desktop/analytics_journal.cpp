/*
 * Turns the calls of the analytics clients into journal lines. Current returns one static client
 * per service, whose methods go through Record; Record builds the line, moves a full journal aside
 * and appends. The file is opened anew for each line, so no state is kept between calls.
 */
#include "platform/desktop/analytics_journal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace platform {

std::filesystem::path analytics_journal::Path() { return engine::Resources::DataFolder() / "analytics.jsonl"; }

std::filesystem::path analytics_journal::PreviousPath() { return Path() += ".1"; }

void analytics_journal::Record(const char* service, const char* call, const std::string& name,
                               const EventProperties& properties) {
  nlohmann::ordered_json entry{{"time", engine::Clock::UtcSeconds()}, {"service", service}, {"call", call}};
  if (!name.empty()) entry["name"] = name;
  // Without properties the member is never created. A name that comes twice keeps its last value.
  for (const auto& [key, value] : properties) entry["properties"][key] = value;
  // Bytes that are not valid UTF-8 are replaced, where dump would otherwise throw into the game.
  const std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
  if (line.size() > analytics_journal::kMaxBytes) return;

  const std::filesystem::path path = analytics_journal::Path();
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // With no journal yet, file_size sets the error and the append below creates the file. At
  // 262,000 bytes, a line of 200 would make 262,200, over the limit of 262,144, so the journal is
  // renamed first and the line starts a new one.
  if (!error && size + line.size() > analytics_journal::kMaxBytes) {
    std::filesystem::rename(path, analytics_journal::PreviousPath(), error);
    // Appending after a failed rename would let the journal outgrow its limit, so the line is
    // given up.
    if (error) return;
  }
  std::ofstream(path, std::ios::app) << line;
}

namespace {

using analytics_journal::Record;

class JournalAmplitude final : public AmplitudeClient {
  static constexpr char kService[] = "Amplitude";

  void Initialize(const std::string&) override { Record(kService, "Initialize"); }
  void SetUserId(const std::string& user_id) override { Record(kService, "SetUserId", user_id); }
  void SetUserProperties(const EventProperties& properties) override {
    Record(kService, "SetUserProperties", "", properties);
  }
  void LogEvent(const std::string& name, const EventProperties& properties) override {
    Record(kService, "LogEvent", name, properties);
  }
  void StartSession() override { Record(kService, "StartSession"); }
  void EndSession() override { Record(kService, "EndSession"); }
};

class JournalFlurry final : public FlurryClient {
  static constexpr char kService[] = "Flurry";

  void StartSession(const std::string&, bool) override { Record(kService, "StartSession"); }
  void SetUserId(const std::string& user_id) override { Record(kService, "SetUserId", user_id); }
  void LogEvent(const std::string& name, const EventProperties& parameters, bool timed) override {
    Record(kService, timed ? "StartTimedEvent" : "LogEvent", name, parameters);
  }
  void EndTimedEvent(const std::string& name, const EventProperties& parameters) override {
    Record(kService, "EndTimedEvent", name, parameters);
  }
};

}  // namespace

AmplitudeClient& AmplitudeClient::Current() {
  static JournalAmplitude client;
  return client;
}

FlurryClient& FlurryClient::Current() {
  static JournalFlurry client;
  return client;
}

}  // namespace platform
