#pragma once

#include "platform/desktop/service_records.h"
#include "platform/facebook_plugin.h"

namespace platform {

/// Stands in for Facebook with dialogs about one test account on this machine. It contacts nobody. The session lasts
/// across runs.
class SimulatedFacebook final : public FacebookPlugin {
 public:
  static constexpr char kUserId[] = "100000000000001";

  /// What "me" answers while there is a session. A test may put another reply here.
  std::string profile = std::string(R"({"id": ")") + kUserId + R"(", "name": "Test Parent", "first_name": "Test"})";
  /// Those of the latest share dialog.
  Parameters shared;

  static SimulatedFacebook& Instance();

  void Init(bool print_key_hash) override;
  void SetLoginBehaviour(LoginBehaviour behaviour) override;
  void Login(const std::vector<std::string>& read_permissions) override;
  void Logout() override;
  bool IsSessionValid() override { return AccessToken().has_value(); }
  std::optional<std::string> AccessToken() override;
  void Graph(const std::string& path, const std::string& method, GraphCallback callback) override;
  std::string PictureSource(const std::string& url) override;
  void ShowShareDialog(const Parameters& parameters) override;
  void ActivateApp() override;
  void DeactivateApp() override;

 private:
  ServiceRecords _records{"facebook"};
};

}  // namespace platform
