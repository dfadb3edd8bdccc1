/*
 * Answers questions about one analytics service from the settings row whose provider type matches.
 */
#include "analytics/analytics_settings.h"

namespace tollimo {
namespace {

std::shared_ptr<AnalyticsSetting> SettingOf(const std::string& providerType) {
  return AnalyticsSettingsManager::Instance().FindItem(
      [&](const auto& row) { return row->ProviderType() == providerType; });
}

}  // namespace

bool AnalyticsSettingsManager::IsProviderActive(const std::string& providerType) {
  const auto setting = SettingOf(providerType);
  // Without a row the service counts as inactive, so it must be listed to run.
  return setting && setting->IsActive();
}

bool AnalyticsSettingsManager::IsEventExcluded(const std::string& providerType, const std::string& eventName) {
  const auto setting = SettingOf(providerType);
  // Without a row nothing is excluded.
  return setting && Util::Contains(setting->ExcludeEvents(), eventName);
}

}  // namespace tollimo
