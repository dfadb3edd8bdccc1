/*
 * Runs the loading steps common to the configuration documents and keeps the list of those loaded,
 * in which they are found by resource name.
 */
#include "framework/models/base_config.h"

#include "framework/util/documents.h"

namespace tollimo {
namespace {

Models<IBaseConfig> _Configurations;

}  // namespace

std::function<JsonObject(const std::string&)> IBaseConfig::DeserializeFunc() const {
  // The root key is captured by value, so the returned function does not depend on this object's
  // lifetime.
  return [rootKey = RootKey()](const std::string& name) {
    return Util::DeSerializeJsonDocFromCacheOrResource(name, rootKey);
  };
}

void IBaseConfig::Load() { LoadFrom(DeserializeFunc()(ResourceName())); }

void IBaseConfig::LoadFrom(JsonObject document) {
  PreLoad();
  UpdateDoc(std::move(document));
  // Needs the new document in place, since the items are built from it.
  LoadItems();
  PostLoad();
}

void IBaseConfig::Refresh() {
  Clear();
  Load();
}

const Models<IBaseConfig>& BaseConfigManager::Configurations() { return _Configurations; }

std::shared_ptr<IBaseConfig> BaseConfigManager::GetConfiguration(std::string_view resourceName) {
  return Util::FirstOrDefault(_Configurations,
                              [&](const auto& config) { return config->ResourceName() == resourceName; });
}

void BaseConfigManager::AddConfiguration(std::shared_ptr<IBaseConfig> config) {
  // Compares pointers: a second object with the same resource name is added behind the first,
  // which `GetConfiguration` goes on returning.
  if (!Util::Contains(_Configurations, config)) _Configurations.push_back(std::move(config));
}

}  // namespace tollimo
