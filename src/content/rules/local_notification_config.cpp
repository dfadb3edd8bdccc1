/*
 * Picks a reminder's text at random and supplies the energy and mystery box periods from the
 * entries of those types.
 */
#include "content/rules/local_notification_config.h"

#include "engine/time/random.h"

namespace tollimo {

namespace {

int PeriodOf(std::string_view type, int fallback) {
  const auto item = LocalNotifcationConfig::GetConfigItemByType(type);
  // The fallback stands in only for a missing entry; an existing entry's time is returned as it
  // is.
  return item ? item->TimeInSeconds() : fallback;
}

}  // namespace

std::string LocalNotifcationConfigItem::RandomTextOption() const {
  const auto texts = TextOptions();
  return texts.empty() ? "" : texts[engine::Random::Range(0, static_cast<int>(texts.size()))];
}

int LocalNotifcationConfig::EnergyRefillSeconds() { return PeriodOf(LocalNotifcationCongifItemTypes::Energy, 3600); }

int LocalNotifcationConfig::MysteryBoxSeconds() { return PeriodOf(LocalNotifcationCongifItemTypes::Mysterybox, 14400); }

}  // namespace tollimo
