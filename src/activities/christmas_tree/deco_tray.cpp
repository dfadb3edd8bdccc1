/*
 * Fills a tray with buttons for tree decorations and publishes the decoration of a tapped button,
 * which ChristmasTree listens for. Items go to buttons by position, and the grid is laid out once,
 * after the last of them.
 */
#include "activities/christmas_tree/deco_tray.h"

#include "content/decorations.h"
#include "engine/ui/layout.h"
#include "framework/messaging/message_broker.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void DecoTrayItem::SetItem(std::shared_ptr<TreeItem> item) {
  if (_treeItem) return;
  _treeItem = std::move(item);
  UpdateUI();
}

void DecoTrayItem::UpdateUI() {
  if (!_treeItem) return;
  object().alias = _treeItem->Id();
  const std::string kind = _treeItem->ItemType();
  ShowPicture(&AssetManager::ChristmasAtlas, _treeItem->IconImage(), {}, TrayRow::GetScaleFactor(kind),
              TrayRow::GetItemRotation(kind));
}

void DecoTrayItem::HandleItemClicked() {
  if (_treeItem) MessageBroker::Publish(Messages::ChristmasTreeRefresh, "item", _treeItem);
}

// The width follows the shared maximum and not the number of items in this tray.
void DecoTray::AdjustGridCellWidth() { FitCells(AssetManager::instance->MaxNumDecos); }

void DecoTray::AddItemsToTray(const std::vector<std::shared_ptr<TreeItem>>& items, const std::string& kind,
                              const std::string& header) {
  ShowHeader(header);
  trayItemType = kind;
  AdjustGridCellWidth();
  // AddItem appends one button, so button i keeps matching item i. With two buttons and five
  // items, items 0 and 1 go to SetItem and items 2 to 4 get new buttons.
  for (std::size_t i = 0; i < items.size(); ++i)
    i < TrayItems.size() ? TrayItems[i]->SetItem(items[i]) : AddItem(items[i]);
  Grid->Reposition();
}

void DecoTray::AddItem(std::shared_ptr<TreeItem> item) {
  engine::Object& button = engine::Scene::Instantiate(AssetManager::instance->DecoTrayItemTemplate, Grid->object());
  TrayItems.emplace_back(button.Get<DecoTrayItem>())->SetItem(std::move(item));
}

}  // namespace tollimo
