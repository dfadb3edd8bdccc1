#pragma once

#include <functional>
#include <string>

namespace platform {

/// The service that tells which advertisement led to an installation.
class InstallAttribution {
 public:
  using Answer = std::function<void(const std::string&)>;

  static InstallAttribution& Current();
  virtual ~InstallAttribution() = default;

  virtual void Configure(const std::string& developer_key, const std::string& application_id) = 0;
  virtual void SetDebugLogging(bool on) = 0;
  /// One of the two is called, with a JSON object or with what went wrong.
  virtual void RequestConversionData(Answer on_data, Answer on_error) = 0;
  virtual void ReportLaunch() = 0;
};

}  // namespace platform
