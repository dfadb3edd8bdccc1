/*
 * Implements the part of mediation that is the same for every type of ad, working only through the
 * virtual Providers and AdType. Nearly every question comes down to FirstProvider with a different
 * test, so the order of the list decides between providers that pass equally. Picking one for a
 * show adds a random draw between two groups on top of that.
 */
#include "services/ads/ad_mediation.h"

#include "content/rules/game_settings.h"
#include "engine/time/random.h"
#include "framework/util/text.h"

namespace tollimo {
namespace {

bool CanShow(const IAdProvider& provider) { return provider.IsActive() && provider.IsReady(); }

}  // namespace

IAdProvider* IAdManager::FirstProvider(const std::function<bool(const IAdProvider&)>& matches) {
  for (const auto& provider : Providers()) {
    if (matches(*provider)) return provider.get();
  }
  return nullptr;
}

// A linear search by exact name; if two providers shared a name, the earlier would be found.
IAdProvider* IAdManager::operator[](const std::string& key) {
  return FirstProvider([&](const IAdProvider& provider) { return provider.Name() == key; });
}

bool IAdManager::Contians(const std::string& key) { return (*this)[key] != nullptr; }

IAdProvider* IAdManager::GetVideoProvider(const std::string& name) {
  return AdType() == AdManagerType::Video ? (*this)[name] : nullptr;
}

bool IAdManager::IsInitialized() { return FirstProvider(&IAdProvider::IsInitialized) != nullptr; }

bool IAdManager::IsReady() { return FirstProvider(CanShow) != nullptr; }

bool IAdManager::IsProvReady(const std::string& prov) { return Contians(prov); }

std::string IAdManager::ReadyProviderParameter() {
  std::vector<std::string> names;
  for (const auto& provider : Providers()) {
    if (provider->IsReady()) names.push_back(provider->Name());
  }
  return Util::Join(names, ",");
}

std::string IAdManager::FirstReadyProvider() {
  const IAdProvider* provider = FirstProvider(CanShow);
  return provider ? provider->Name() : "";
}

void IAdManager::ShowAdForProv(const std::string& prov, AdCallback callback, AdClosedCallback closeCallBack) {
  // With an unknown name nothing happens, and neither callback is called.
  if (IAdProvider* provider = (*this)[prov]) provider->ShowAd({}, std::move(callback), std::move(closeCallBack));
}

void IAdManager::RefreshAdForProv(const std::string& prov) {
  if (IAdProvider* provider = (*this)[prov]) provider->Refresh();
}

int IAdManager::GetProviderGroup(const std::string& admgrType) {
  const float draw = GetRandomNumber(1.f, 100.f);
  const auto settings = GameSettingsManager::ConfigDetails();
  // Without game settings the draw is ignored and group 1 is chosen.
  if (!settings) return 1;
  const bool video = admgrType == AdManagerType::Video;
  const int percent = video ? settings->VideoGroup1Probability() : settings->Group1Probability();
  // With a percentage of 70, a draw of 70.0 gives group 1 and 70.5 gives group 2. The draw is at
  // least 1 and below 100, so 0 always gives group 2 and 100 always gives group 1.
  return draw <= static_cast<float>(percent) ? 1 : 2;
}

IAdProvider* IAdManager::FirstReadyInGroup(int grp) {
  return FirstProvider([grp](const IAdProvider& provider) { return provider.Group() == grp && CanShow(provider); });
}

bool IAdManager::IsReadyProviderForGrp(int grp) { return FirstReadyInGroup(grp) != nullptr; }

IAdProvider* IAdManager::GetReadyProvider() {
  const int drawn = GetProviderGroup(AdType());
  IAdProvider* provider = FirstReadyInGroup(drawn);
  // If 2 was drawn and nobody there can show, group 1 is tried, and the other way round. The draw
  // thus sets a preference and does not block a show that the other group could serve.
  return provider ? provider : FirstReadyInGroup(drawn == 1 ? 2 : 1);
}

float IAdManager::GetRandomNumber(float minimum, float maximum) {
  // Scales a fraction to the range: 0.5 between 1 and 100 gives 50.5.
  return (maximum - minimum) * engine::Random::Value() + minimum;
}

int IAdManager::GetRandomNumber(int minimum, int maximum) { return engine::Random::Range(minimum, maximum); }

}  // namespace tollimo
