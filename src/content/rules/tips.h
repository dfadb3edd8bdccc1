#pragma once

#include "content/catalogue.h"

namespace tollimo {

namespace TipJSONFields {
inline constexpr char JSONFileName[] = "jsons/tips";
inline constexpr char RootKey[] = "tips";
}  // namespace TipJSONFields

/// A short message that the splash shows while the game loads.
class Tip : public ContentModel {
 public:
  using ContentModel::ContentModel;

  std::string Message() const { return TextAt("msg"); }
};

class LoadingTips : public Catalogue<LoadingTips, Tip, TipJSONFields::JSONFileName, TipJSONFields::RootKey> {
 public:
  static Models<Tip> AllTips() { return All(); }
};

}  // namespace tollimo
