/*
 * Each manager call reads the first config entry again and keeps nothing between calls. A lookup
 * by type walks the sorted list, so among categories of the same type the one with the lowest sort
 * value wins.
 */
#include "content/rules/bubble_config.h"

namespace tollimo {

Models<GameElement> BubbleCategory::ItemGameElements() const {
  auto elements = Util::Select(Items(), &GameElementManager::GetGameElementById);
  std::erase(elements, nullptr);
  return elements;
}

Models<BubbleCategory> BubbleConfigManager::AllCategories() {
  const auto config = First();
  if (!config) return {};
  // The sort reorders this copy, so the config's own collection keeps its order.
  auto categories = config->AllCategories().Items();
  Util::Sort(categories, Util::GetComparisonAscending(&BubbleCategory::Sort));
  return categories;
}

std::shared_ptr<BubbleCategory> BubbleConfigManager::GetCategoryByType(std::string_view type) {
  return FirstWith(AllCategories(), &BubbleCategory::Type, type);
}

int BubbleConfigManager::DisplayTime() {
  const auto config = First();
  return config ? config->DispTime() : 0;
}

int BubbleConfigManager::WaitTime() {
  const auto config = First();
  return config ? config->WaitTime() : 0;
}

}  // namespace tollimo
