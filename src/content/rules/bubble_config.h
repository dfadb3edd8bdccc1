#pragma once

#include "content/game_element.h"

namespace tollimo {

namespace BubbleConfigJSONFields {
inline constexpr char JSONFileName[] = "jsons/bubbleconfig";
inline constexpr char RootKey[] = "bubbleconfig";
}  // namespace BubbleConfigJSONFields

namespace CategoryTypes {
inline constexpr char Clean[] = "clean";
inline constexpr char Eat[] = "eat";
inline constexpr char Sleep[] = "sleep";
inline constexpr char Dance[] = "dance";
inline constexpr char Rhyme[] = "rhyme";
inline constexpr char Music[] = "music";
inline constexpr char Toy[] = "toy";
inline constexpr char Theme[] = "theme";
inline constexpr char Travel[] = "travel";
inline constexpr char Costume[] = "costume";
inline constexpr char Play[] = "play";
}  // namespace CategoryTypes

/// One kind of thing that the thought bubble suggests, with its candidates.
class BubbleCategory : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// Its place in the walk through the categories, counted from 1.
  int Sort() const { return GetInt("sort"); }
  std::string Type() const { return TextAt("tp"); }
  /// How many suggestions it makes in a row.
  int ShowCount() const { return GetInt("shwcnt"); }
  /// For a need: the meter value, from 0 to 1, below which it speaks up.
  float Percent() const { return GetFloat("percent"); }
  bool IsEssential() const { return GetBool("ie"); }
  std::vector<std::string> Items() const { return GetStringList("it"); }
  /// Ids without an element are left out.
  Models<GameElement> ItemGameElements() const;
};

class BubbleConfig : public ContentModel {
 public:
  using ContentModel::ContentModel;

  /// The seconds between attempts to suggest something.
  int DispTime() const { return GetInt("disp"); }
  /// The seconds for which a bubble stays up.
  int WaitTime() const { return GetInt("wait"); }
  const BaseCollection<BubbleCategory>& AllCategories() const { return _categories; }

 private:
  BaseCollection<BubbleCategory> _categories{Get<JsonArray>("categories")};
};

/// Only the document's first entry counts. Without one there are no categories, and the times are 0.
class BubbleConfigManager : public Catalogue<BubbleConfigManager, BubbleConfig, BubbleConfigJSONFields::JSONFileName,
                                             BubbleConfigJSONFields::RootKey> {
 public:
  static Models<BubbleConfig> AllConfig() { return All(); }
  /// In "sort" order.
  static Models<BubbleCategory> AllCategories();
  static std::shared_ptr<BubbleCategory> GetCategoryByType(std::string_view type);
  static int DisplayTime();
  static int WaitTime();
};

}  // namespace tollimo
