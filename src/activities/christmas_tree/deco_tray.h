#pragma once

#include <memory>
#include <vector>

#include "rooms/trays/tray_button.h"
#include "rooms/trays/tray_row.h"

namespace tollimo {

class TreeItem;

/// A button of a DecoTray. A tap publishes its decoration for the tree.
class DecoTrayItem final : public TrayButton {
 public:
  const std::shared_ptr<TreeItem>& Item() const { return _treeItem; }
  /// A button that has a decoration never takes another.
  void SetItem(std::shared_ptr<TreeItem> item);
  void UpdateUI();
  void HandleItemClicked() override;

 private:
  std::shared_ptr<TreeItem> _treeItem;
};

/// A tray that holds nothing but tree decorations, for a scene that has no strip.
class DecoTray final : public TrayRow {
 public:
  std::vector<engine::Handle<DecoTrayItem>> TrayItems;

  /// Only items beyond the buttons that it has get a button.
  void AddItemsToTray(const std::vector<std::shared_ptr<TreeItem>>& items, const std::string& kind,
                      const std::string& header);
  void AddItem(std::shared_ptr<TreeItem> item);
  void AdjustGridCellWidth();
  void ShowFloatingItems() { FloatButtons(0.2f); }
};

}  // namespace tollimo
