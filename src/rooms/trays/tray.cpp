/*
 * Fills a tray's buttons with pieces of a cake or a tree, or with the answers to a question.
 * AddItemsToTray notes what the tray holds, fits the cells to that, and then fills the buttons it
 * has before making more from the template. ShowItem turns either kind of content into the
 * picture, colour, scale and id that a button needs.
 */
#include "rooms/trays/tray.h"

#include "content/decorations.h"
#include "content/question.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "rooms/trays/tray_item.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {
namespace {

constexpr int kMostAnswers = 3;
constexpr float kAnswerScale = 0.8f;

}  // namespace

int Tray::Capacity(const std::string& itemType) {
  const AssetManager& assets = *AssetManager::instance;
  if (itemType == CakeItemTypes::Cake) return assets.MaxNumCakesInTray;
  if (itemType == CakeItemTypes::Icing) return assets.MaxNumIcingInTray;
  if (itemType == CakeItemTypes::Topping) return assets.MaxNumToppingInTray;
  if (itemType == CakeItemTypes::Center) return assets.MaxNumCenterPieceInTray;
  // All kinds of tree decoration share this limit.
  return assets.MaxNumDecos;
}

engine::Color Tray::GetItemColor(const DecorationItem& item) {
  const auto* piece = dynamic_cast<const CakeItem*>(&item);
  // Only icings have a colour of their own; other pieces, those of the tree included, get the
  // default one.
  return piece && piece->ItemType() == CakeItemTypes::Icing ? piece->IcingColor() : engine::Color{};
}

void Tray::AdjustGridCellWidth() {
  // The cells are fitted to the most that such a tray may hold, not to what it holds now, so a
  // first tray with only the remainder is treated like a full one.
  FitCells(TrayType == TrayItemType::Republic ? kMostAnswers : Capacity(trayItemType));
}

void Tray::AddItemsToTray(const Items& items, const std::string& trayType, const std::string& header,
                          TrayItemType tType) {
  ShowHeader(header);
  trayItemType = trayType;
  TrayType = tType;
  // This reads the two types set just above, so it has to come after them.
  AdjustGridCellWidth();
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i >= TrayItems.size()) {
      AddItem(items[i], tType);
    } else if (tType != TrayItemType::Republic) {
      // Answer buttons that exist already are left as they are.
      ShowItem(*TrayItems[i], items[i], tType);
    }
  }
  Grid->Reposition();
}

void Tray::AddItem(const Item& tItem, TrayItemType tType) {
  engine::Object& button = engine::Scene::Instantiate(AssetManager::instance->TrayItemTemplate, Grid->object());
  ShowItem(*TrayItems.emplace_back(button.Get<TrayItem>()), tItem, tType);
}

void Tray::ShowItem(TrayItem& button, const Item& item, TrayItemType tType) {
  button.parent = this;
  // The casts tell the two kinds of content apart. An item that is neither, or is null, leaves the
  // button with only its parent set.
  if (const auto* option = dynamic_cast<const QuestionOption*>(item.get())) {
    const auto question = option->parent.lock();
    // An option does not keep its question alive; if that is gone, the id is empty.
    button.UpdateUI({}, option->Image(), kAnswerScale, tType, question ? question->Id() : "", false, 0);
  } else if (const auto* piece = dynamic_cast<const DecorationItem*>(item.get())) {
    const std::string type = piece->ItemType();
    button.UpdateUI(GetItemColor(*piece), piece->IconImage(), GetScaleFactor(type), tType, piece->Id(),
                    type == CakeItemTypes::Icing, GetItemRotation(type));
  }
}

void Tray::ShowFloatingItems() {
  if (FloatButtons(trayItemType == CakeItemTypes::Cake ? 0.5f : 0.2f)) EnableItems(true);
}

void Tray::EnableItems(bool value) {
  for (const auto& item : TrayItems) item->object().Get<engine::Button>()->SetEnabled(value);
}

}  // namespace tollimo
