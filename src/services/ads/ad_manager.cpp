/*
 * Answers questions about the ad settings by filtering the catalogue's rows, and hands out the two
 * long-lived ad managers. The active list is the priority list with the inactive rows taken out.
 */
#include "services/ads/ad_manager.h"

#include <algorithm>

#include "services/ads/network_managers.h"

namespace tollimo {

// Neither is ever destroyed: at exit the networks that their adapters listen to may be gone first.
IAdManager& AdManager::Interstitial() {
  static auto* manager = new InterstitialManager;
  return *manager;
}

IAdManager& AdManager::Video() {
  static auto* manager = new VideoManager;
  return *manager;
}

std::shared_ptr<AdConfig> AdManager::GetAdConfigByAdTypeAndProv(std::string_view adType, std::string_view provider) {
  return FirstWith(Where(&AdConfig::AdType, adType), &AdConfig::ProviderName, provider);
}

Models<AdConfig> AdManager::GetConfigsByAdTypeAndPriority(std::string_view adType) {
  Models<AdConfig> rows = Where(&AdConfig::AdType, adType);
  // Stable, so rows of equal priority keep the order Where gave them: priorities 2, 1, 1 become
  // the second, third and first row.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
  return rows;
}

Models<AdConfig> AdManager::GetActiveConfigsByType(std::string_view adType) {
  Models<AdConfig> rows = GetConfigsByAdTypeAndPriority(adType);
  // Erasing keeps the order of the remaining rows, so no second sort is needed.
  std::erase_if(rows, [](const auto& row) { return !row->IsActive(); });
  return rows;
}

}  // namespace tollimo
