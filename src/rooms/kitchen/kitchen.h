#pragma once

#include "rooms/shelf/shelf_room.h"

namespace tollimo {

/// The room where Tollimo is fed. A tap on a food plays the scene in which he eats it; when that ends his hunger is
/// stilled, and he is a little less clean. Food is free and never runs out.
class Kitchen final : public ShelfRoom {
 public:
  /// As the catalogue stood at the first show.
  std::vector<ItemRef> AllFoodItems;
  /// The tutorial's pointer has been placed during this visit.
  bool IsTutorialPointerSet = false;

  Kitchen() : ShelfRoom(3) {}

  /// A food without a scene of its own is eaten as cake.
  static CutSceneType CutSceneFor(const std::string& itemId);

  const std::vector<Cell>& FoodObjects() const { return Cells(); }
  void HandleUsedItem(const ItemRef& item) override;
  void HandleCutSceneFinished(CutSceneType type, GameMessageType messageType, const std::string& id);
  void DragFinished() override;

 private:
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;

  void PopulateDailyItems();
  /// Also locks the shelf, so that the food stays under the pointer.
  void ShowTutorialPointer();
};

Kitchen& BuildKitchen(engine::Object& parent);

}  // namespace tollimo
