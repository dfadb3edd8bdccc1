#pragma once

#include "framework/models/base_collection.h"
#include "framework/models/base_config.h"
#include "framework/models/schema.h"

namespace tollimo {

/// One record of a content document. The game only shows or compares its texts, so a missing one reads as empty.
class ContentModel : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::string Id() const { return TextAt(BaseSchema::Id); }

 protected:
  std::string TextAt(std::string_view key) const { return GetString(key).value_or(""); }

  /// Makes the models of nested records that point back at the record which holds them.
  template <class Child, class Parent>
  static ModelConverter<Child> ChildOf(std::weak_ptr<Parent> parent) {
    return [parent](JsonObject record) { return std::make_shared<Child>(parent, std::move(record)); };
  }
};

/// The first of the models whose property has exactly this text, or null. The empty text names nothing, so a record
/// that lacks the key is never found.
template <class Sequence, class Property>
Util::ElementOf<Sequence> FirstWith(const Sequence& models, Property property, std::string_view text) {
  if (text.empty()) return nullptr;
  return Util::FirstOrDefault(models, [&](const auto& model) { return std::invoke(property, model) == text; });
}

/// The same for a whole-number property.
template <class Sequence, class Property>
Util::ElementOf<Sequence> FirstWith(const Sequence& models, Property property, int number) {
  return Util::FirstOrDefault(models, [&](const auto& model) { return std::invoke(property, model) == number; });
}

/// A content document T with records U. Its managers answer through static lookups, which give null for no match.
template <class T, class U, const char* Resource, const char* Root>
class Catalogue : public BaseConfig<T, U> {
 public:
  std::string ResourceName() const override { return Resource; }
  std::string RootKey() const override { return Root; }

 protected:
  static Models<U> All() { return T::Instance().Items(); }
  static std::shared_ptr<U> First() {
    return T::Instance().FindItem([](const auto&) { return true; });
  }

  template <class Property, class Value>
  static std::shared_ptr<U> Find(Property property, const Value& value) {
    Catalogue& catalogue = T::Instance();
    return catalogue.HasItems() ? FirstWith(*catalogue._Items, property, value) : nullptr;
  }

  template <class Property>
  static Models<U> Where(Property property, std::string_view text) {
    return Util::FilterList(All(), [&](const auto& model) { return std::invoke(property, model) == text; });
  }
};

}  // namespace tollimo
