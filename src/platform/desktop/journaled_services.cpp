/*
 * Implements install attribution, crash reports and web analytics by writing their calls to the
 * analytics journal. Attribution and crash reports are static objects made at the first Current
 * call; web analytics has to be started, and Running gives null until then.
 */
#include <optional>

#include "platform/crash_reports.h"
#include "platform/desktop/analytics_journal.h"
#include "platform/install_attribution.h"
#include "platform/web_analytics.h"

namespace platform {
namespace {

using analytics_journal::Record;

class JournalAttribution final : public InstallAttribution {
  static constexpr char kService[] = "InstallAttribution";

  void Configure(const std::string&, const std::string& application_id) override {
    Record(kService, "Configure", application_id);
  }
  void SetDebugLogging(bool on) override { Record(kService, "SetDebugLogging", on ? "on" : "off"); }
  // The data callback is answered inside this call, with an empty JSON object, so the caller must
  // be ready for it before asking. The second callback is dropped unused.
  void RequestConversionData(Answer on_data, Answer) override {
    Record(kService, "RequestConversionData");
    on_data("{}");
  }
  void ReportLaunch() override { Record(kService, "ReportLaunch"); }
};

class JournalCrashReports final : public CrashReports {
  void SetUserIdentifier(const std::string& user_id) override { Record("CrashReports", "SetUserIdentifier", user_id); }
};

constexpr char kWebAnalytics[] = "WebAnalytics";

class JournalWebAnalytics final : public WebAnalytics {
  void StartSession() override { Record(kWebAnalytics, "StartSession"); }
  void StopSession() override { Record(kWebAnalytics, "StopSession"); }
  void LogScreen(const std::string& name) override { Record(kWebAnalytics, "LogScreen", name); }
};

// Running hands out a pointer into this optional, so its callers do not own the object. A second
// Start makes the object anew in the same place.
std::optional<JournalWebAnalytics> web_analytics;

}  // namespace

InstallAttribution& InstallAttribution::Current() {
  static JournalAttribution service;
  return service;
}

CrashReports& CrashReports::Current() {
  static JournalCrashReports service;
  return service;
}

void WebAnalytics::Start(const std::string& bundle_identifier, const std::string& version) {
  web_analytics.emplace();
  Record(kWebAnalytics, "Start", bundle_identifier, {{"version", version}});
}

WebAnalytics* WebAnalytics::Running() { return web_analytics ? &*web_analytics : nullptr; }

}  // namespace platform
