#pragma once

#include "platform/deep_links.h"
#include "platform/desktop/service_records.h"

namespace platform {

/// Stands in for the link service. A link is the deployment's base and a hash of what it describes; the referral
/// credits are "credits" in its records, which nothing on this machine earns. It contacts nobody.
class SimulatedDeepLinks final : public DeepLinks {
 public:
  const ServiceRecords records{"deep_links"};
  /// What the latest link described.
  Content linked;

  static SimulatedDeepLinks& Instance();

  void Init(std::function<void(const Parameters&, const Error&)> callback) override;
  void SetIdentity(const std::string& identity) override { records.Set("identity", identity); }
  void ShortLink(const Content& content, const LinkProperties& properties, LinkCallback callback) override;
  void ShareLink(const Content& content, const LinkProperties& properties, const std::string& message,
                 LinkCallback callback) override;
  void LoadRewards(std::function<void(bool changed, const Error&)> callback) override;
  int Credits() override { return _credits; }
  void Redeem(int count) override;

 private:
  int _credits = 0;
};

}  // namespace platform
