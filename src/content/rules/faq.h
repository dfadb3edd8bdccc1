#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace FAQItemJSONFields {
inline constexpr char JSONFileName[] = "jsons/faq";
inline constexpr char RootKey[] = "faq";
}  // namespace FAQItemJSONFields

/// A parent's question and its answer, for the settings screen.
class FAQ : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Question() const { return TextAt("q"); }
  std::string Answer() const { return TextAt("ans"); }
};

class FAQItemManager
    : public Catalogue<FAQItemManager, FAQ, FAQItemJSONFields::JSONFileName, FAQItemJSONFields::RootKey> {
 public:
  static Models<FAQ> AllFAQItems() { return All(); }
};

}  // namespace tollimo
