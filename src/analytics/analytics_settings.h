#pragma once

#include "framework/models/base_config.h"

namespace tollimo {

namespace AnalyticsJSONFields {
inline constexpr char JSONFileName[] = "jsons/analytics";
inline constexpr char RootKey[] = "analytics";
}  // namespace AnalyticsJSONFields

/// Whether one analytics service runs, and which events it must not receive.
class AnalyticsSetting : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> ProviderType() const { return GetString("prov"); }
  bool IsActive() const { return GetBool("isact"); }
  const std::vector<std::string>& ExcludeEvents() const { return _excludeEvents; }

 private:
  std::vector<std::string> _excludeEvents = GetStringList("excl");
};

/// The settings of the analytics services. Only the first row that names a service answers for it.
class AnalyticsSettingsManager : public BaseConfig<AnalyticsSettingsManager, AnalyticsSetting> {
 public:
  std::string ResourceName() const override { return AnalyticsJSONFields::JSONFileName; }
  std::string RootKey() const override { return AnalyticsJSONFields::RootKey; }

  static bool IsProviderActive(const std::string& providerType);
  static bool IsEventExcluded(const std::string& providerType, const std::string& eventName);
};

}  // namespace tollimo
