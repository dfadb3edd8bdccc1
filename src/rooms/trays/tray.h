#pragma once

#include <memory>
#include <vector>

#include "rooms/trays/tray_item_type.h"
#include "rooms/trays/tray_row.h"

namespace tollimo {

class AssetManager;
class ContentModel;
class DecorationItem;
class TrayItem;

/// A row of cake pieces, of tree decorations, or of the pictures that answer a question.
class Tray final : public TrayRow {
 public:
  using Item = std::shared_ptr<ContentModel>;
  using Items = std::vector<Item>;

  std::vector<engine::Handle<TrayItem>> TrayItems;
  TrayItemType TrayType = TrayItemType::Birthday;

  /// Buttons that it has already are reused, and any left over stay as they are.
  void AddItemsToTray(const Items& items, const std::string& trayType, const std::string& header, TrayItemType tType);
  void AddItem(const Item& tItem, TrayItemType tType);
  void AdjustGridCellWidth();
  /// The first call of a showing also enables the buttons.
  void ShowFloatingItems();
  void EnableItems(bool value);

  static engine::Color GetItemColor(const DecorationItem& item);
  /// The most pieces of that type on one tray.
  static int Capacity(const std::string& itemType);

 private:
  void ShowItem(TrayItem& button, const Item& item, TrayItemType tType);
};

/// Gives the registry the templates of a tray and of its buttons.
void AddTrayTemplates(AssetManager& assets);

}  // namespace tollimo
