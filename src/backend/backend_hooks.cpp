/*
 * Points the profile and content hooks at TollimoApi and registers the analytics script types.
 */
#include "backend/backend_hooks.h"

#include "analytics/analytics_manager.h"
#include "backend/tollimo_api.h"
#include "content/content_hooks.h"
#include "profile/profile_hooks.h"

namespace tollimo {

void ConnectOnlineServices() {
  ProfileHooks::PlayerUpdate = TollimoApi::PlayerUpdate;
  ContentHooks::ReportPurchase = [](const std::string& elementId, const std::string& currency, int cost) {
    // Whole-number costs become floats: 250 is passed as 250.0f.
    TollimoApi::Purchase("", elementId, currency, static_cast<float>(cost), "", "ingame");
  };
  AnalyticsManager::RegisterScriptTypes();
}

}  // namespace tollimo
