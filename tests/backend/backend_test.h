#pragma once

#include "backend/backend_hooks.h"
#include "backend/tollimo_api.h"
#include "framework/jobs/job.h"
#include "profile/profile_test.h"
#include "support/fake_backend.h"

namespace tollimo {

/// A new player, and a backend that has not heard of them yet.
class BackendTest : public ProfileTest {
 protected:
  BackendTest() { ConnectOnlineServices(); }

  /// Runs one of the operations that report a flag to its end.
  static bool Await(void (*operation)(TollimoApi::StatusCallback)) {
    const auto status = std::make_shared<std::optional<bool>>();
    operation([status](bool reported) { *status = reported; });
    EXPECT_TRUE(AwaitReally([&] { return status->has_value(); })) << "it never reported";
    return status->value_or(false);
  }
  static bool Sync() { return Await(TollimoApi::SyncData); }
  static bool Update() { return Await(TollimoApi::PlayerUpdate); }

  static void Finish(const std::shared_ptr<Job>& job) {
    EXPECT_TRUE(AwaitReally([&] { return !job->IsRunning(); }));
  }
  void AwaitRequests(const std::string& path, std::size_t count) {
    EXPECT_TRUE(AwaitReally([&] { return backend.Server().Requests(path).size() >= count; })) << path;
  }

  /// A first launch, up to the reply to the update that follows the registration.
  void Register() {
    Sync();
    EXPECT_TRUE(AwaitReally([] { return TollimoApi::ApiPlayerDoc().Has("io"); }));
  }

  /// The five fields with which most payloads begin.
  static std::string Common() {
    return R"("aid":"tollimo","av":"6.0","api":"1.0","di":")" + TollimoApi::DeviceId() + R"(","dt":"android")";
  }

  FakeBackend backend;
};

}  // namespace tollimo
