#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "framework/messaging/message_bus.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class CenterOnChild;
class Grid;
class ScrollView;
}  // namespace engine

namespace tollimo {

class ActionItem;
class DailyItem;
class DailyUseItemScript;

/// A room with a shelf of things that are used on Tollimo for free: the kitchen and the washroom. The shelf is stocked
/// from the catalogue at the first show and keeps its cells for the run. It moves by dragging and by two arrows.
class ShelfRoom : public engine::Component {
 public:
  using Cell = engine::Handle<DailyUseItemScript>;
  using ItemRef = std::shared_ptr<DailyItem>;

  engine::Template CellTemplate;
  engine::Handle<engine::Grid> grid;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::CenterOnChild> CenterOn;
  /// Either may be absent.
  engine::Handle<engine::Button> LeftArrow, RightArrow;
  /// The cell in the middle of the window.
  int index = 0;
  /// Some cell has been hidden for want of its download.
  bool ShouldReloadItems = false;

  // These three do nothing for an item that is not on the shelf.
  /// As if its cell had been tapped.
  void UseItem(const std::string& itemId);
  void ScrollToItem(const std::string& itemId);
  void UpdateItem(const std::string& itemId);

  /// Also returns the shelf to its start.
  void UpdateAllItems();
  void UpdateScrollButtons();
  void LeftArrowTapped() { Step(-1); }
  void RightArrowTapped() { Step(1); }
  /// Follows the shelf to wherever it has been moved.
  virtual void DragFinished();
  virtual void HandleUsedItem(const ItemRef& item) = 0;

 protected:
  /// `visibleCells` is how many the window shows at once: an odd number.
  explicit ShelfRoom(int visibleCells) : _margin(visibleCells / 2) {}

  void OnStart() override;

  const std::vector<Cell>& Cells() const { return _cells; }
  /// The first that shows the item; empty if there is none.
  Cell CellOf(const std::string& itemId) const;
  void Stock(const std::vector<ItemRef>& items);
  void CenterOnCell(int position);
  void ShowArrows(bool left, bool right);
  /// If cells are missing, brings them back as soon as there is a network. The wait ends with the visit.
  void WatchForNetwork();
  /// Points at the cell and holds the shelf still, its arrows hidden, so that the cell stays under the pointer.
  void HoldUnderPointer(const Cell& cell);
  /// Lets the shelf move again, if it was held.
  void ReleaseShelf();

  static bool CanUse(const DailyItem& item);
  /// Plays the scene that ends in the need message, counts the use and announces it.
  static void PlayUse(const ItemRef& item, const ActionItem& effect, CutSceneType scene, GameMessageType need);

 private:
  int LastIndex() const;
  bool _held = false;
  void Step(int by);
  void ApplyVisibility(DailyUseItemScript& cell);
  engine::Routine CheckIfInternetOn();

  std::vector<Cell> _cells;
  /// The cells on each side of the middle one.
  int _margin;
};

}  // namespace tollimo
