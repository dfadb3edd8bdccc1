#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/models/base_model.h"
#include "framework/util/collections.h"
#include "framework/util/documents.h"

namespace tollimo {

/// What every configuration document is, whatever its items: a model over the whole document that knows where to
/// load it from.
class IBaseConfig : public BaseModel {
 public:
  using BaseModel::BaseModel;

  virtual std::string ResourceName() const = 0;
  virtual std::string RootKey() const = 0;
  virtual Models<BaseModel> ConfigItems() = 0;

  /// From resource name to document. By default the synced copy if it holds an array under the root key, else the
  /// built-in resource.
  virtual std::function<JsonObject(const std::string&)> DeserializeFunc() const;

  virtual void Load();
  /// Loads from a document that was read beforehand.
  void LoadFrom(JsonObject document);
  /// Forgets the document, the items and the singleton.
  virtual void Clear() = 0;
  /// Reloads this object for those who hold it; the next `Instance` is a new one.
  virtual void Refresh();

 protected:
  virtual void PreLoad() {}
  virtual void LoadItems() = 0;
  virtual void PostLoad() {}
};

/// Every configuration loaded so far, oldest first. It keeps them alive for the whole run.
class BaseConfigManager {
 public:
  static const Models<IBaseConfig>& Configurations();
  /// The first one with exactly that resource name, or null.
  static std::shared_ptr<IBaseConfig> GetConfiguration(std::string_view resourceName);
  static void AddConfiguration(std::shared_ptr<IBaseConfig> config);
};

/// A configuration document T, loaded on first use, whose entries are models of type U. T needs a public default
/// constructor, `ResourceName` and `RootKey`; U a constructor from a JsonObject.
template <class T, class U>
class BaseConfig : public IBaseConfig {
 public:
  using IBaseConfig::IBaseConfig;

  /// The reference stays good for the whole run, also after a `Refresh`.
  static T& Instance() {
    return Create([](IBaseConfig& config) { config.Load(); });
  }
  /// The same, loaded from this document unless it is loaded already. A long one is read a slice at a time first.
  static T& Instance(JsonObject document) {
    return Create([&](IBaseConfig& config) { config.LoadFrom(std::move(document)); });
  }

  /// Loads it for a scene's preparation, a slice of its document in each call, until it returns true: a synced copy
  /// of thousands of records would hold up a frame for longer than a child waits.
  static std::function<bool(JsonReader::Until)> LoadInSlices() { return ReadInSlices(false); }
  /// The same once its synced copy has changed: the instance is loaded again, once the whole of it is read.
  static std::function<bool(JsonReader::Until)> LoadAgainInSlices() { return ReadInSlices(true); }

  /// Whether the document holds an array under its root key.
  bool HasItems() {
    std::lock_guard lock(_padLock_);
    if (!_Items) LoadItems();
    return _Items.has_value();
  }
  /// A copy of the item list, empty when there is none.
  Models<U> Items() { return HasItems() ? *_Items : Models<U>{}; }
  Models<BaseModel> ConfigItems() override {
    const Models<U> items = Items();
    return {items.begin(), items.end()};
  }

  /// The first item for which `matches(const std::shared_ptr<U>&)` holds, or null.
  template <class Predicate>
  std::shared_ptr<U> FindItem(Predicate matches) {
    return HasItems() ? Util::FirstOrDefault(*_Items, matches) : nullptr;
  }
  std::shared_ptr<U> FindItemById(std::string_view id) {
    return FindItem([id](const std::shared_ptr<U>& item) { return item->Id() == id; });
  }

  /// `Add` and `Remove` change both the document and the item list.
  void Add(const JsonObject& record) {
    JsonArray array = Get<JsonArray>(RootKey());
    if (!HasItems() || !array) return;
    array.Add(record);
    _Items->push_back(ItemConverter(record));
  }
  void Remove(std::shared_ptr<U> item) {
    if (item && HasItems() && std::erase(*_Items, item) > 0) Get<JsonArray>(RootKey()).Remove(item->GetRaw());
  }

  void Clear() override {
    std::lock_guard lock(_padLock_);
    UpdateDoc({});
    _Items.reset();
    _Instance = nullptr;
  }

  /// The instance loaded from this document read beforehand: made from it if there is none yet, and otherwise loaded
  /// again from it, for those who hold it and for the next `Instance` alike.
  static T& LoadAgainFrom(JsonObject document) {
    std::unique_lock lock(_padLock_);
    if (!_Instance) return Instance(std::move(document));
    const std::shared_ptr<T> kept = _Instance;
    kept->Clear();
    kept->LoadFrom(std::move(document));
    _Instance = kept;
    return *kept;
  }

 protected:
  virtual std::shared_ptr<U> ItemConverter(JsonObject record) { return MakeModel<U>(std::move(record)); }

  void LoadItems() override {
    _Items =
        GetModelListFromArray<U>(RootKey(), [this](JsonObject record) { return ItemConverter(std::move(record)); });
  }

  /// Orders the items by ascending key, as in `SortItemsBy(&Song::Order)`. Equal keys keep the document's order.
  template <class Selector>
  void SortItemsBy(Selector key) {
    if (!_Items) return;
    // Each key is read once: reading one from its record costs more than comparing two, and there may be thousands.
    using Key = std::decay_t<std::invoke_result_t<Selector, const std::shared_ptr<U>&>>;
    std::vector<std::pair<Key, std::shared_ptr<U>>> keyed;
    keyed.reserve(_Items->size());
    for (auto& item : *_Items) keyed.emplace_back(std::invoke(key, item), std::move(item));
    Util::Sort(keyed, [](const auto& a, const auto& b) { return Util::CompareKeys(a.first, b.first); });
    for (std::size_t i = 0; i < keyed.size(); ++i) (*_Items)[i] = std::move(keyed[i].second);
  }

  std::optional<Models<U>> _Items;

 private:
  static std::function<bool(JsonReader::Until)> ReadInSlices(bool again) {
    auto reading = std::make_shared<std::optional<Util::DocumentReading>>();
    return [reading, again](JsonReader::Until until) {
      if (!*reading) {
        const T named;
        reading->emplace(named.ResourceName(), named.RootKey());
      }
      if (!(*reading)->ReadUntil(until)) return false;
      again ? LoadAgainFrom((*reading)->Take()) : Instance((*reading)->Take());
      reading->reset();
      return true;
    };
  }

  template <class Loading>
  static T& Create(const Loading& load) {
    // Re-entrant, and stored before it loads: an item may ask for the instance while it is being built.
    std::unique_lock lock(_padLock_);
    if (_Instance) return *_Instance;
    const auto created = std::make_shared<T>();
    _Instance = created;
    try {
      load(static_cast<IBaseConfig&>(*created));
    } catch (...) {
      _Instance = nullptr;
      throw;
    }
    lock.unlock();
    BaseConfigManager::AddConfiguration(created);
    return *created;
  }

  static inline std::recursive_mutex _padLock_;
  static inline std::shared_ptr<T> _Instance;
};

}  // namespace tollimo
