#pragma once

#include <string>

namespace platform {

/// The service that collects crashes.
class CrashReports {
 public:
  static CrashReports& Current();
  virtual ~CrashReports() = default;

  virtual void SetUserIdentifier(const std::string& user_id) = 0;
};

}  // namespace platform
