/*
 * Sells food and washing things for coins, from one table of wares spread over two pages. An
 * item's key ties it together: it ends the cell's name, from which KeyOf reads it back, and it is
 * the preference that stores how many the child owns. DisplayStoreScene picks the page and keeps
 * the caller's callback, which hears of each purchase and of the closing.
 */
#include "rooms/counted_kitchen/coin_store.h"

#include "content/item_ids.h"
#include "engine/render/label.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/messaging/message_bus.h"
#include "framework/storage/preferences.h"
#include "profile/player_profile.h"
#include "rooms/counted_kitchen/daily_item_script.h"

namespace tollimo {
namespace {

using engine::Object;
using Page = StoreScene::StoreType;

// The price is text because it goes straight to the cell's label. ItemPurchaseSuccessful reads it
// back from there as a number, so it must be digits only.
struct Ware {
  Page page;
  const char *key, *name, *price, *picture;
};

constexpr Ware kWares[] = {
    {Page::KitchenStore, DailyItemTypes::Milk, "Milk", "5", "MilkGlass"},
    {Page::KitchenStore, DailyItemTypes::Biscuit, "Biscuit", "15", "Biscuits"},
    {Page::KitchenStore, DailyItemTypes::Sandwich, "Sandwich", "5", "Sandwich"},
    {Page::KitchenStore, DailyItemTypes::Donut, "Donut", "15", "Donut"},
    {Page::KitchenStore, DailyItemTypes::Cake, "Cake", "5", "CakeSlice"},
    {Page::KitchenStore, DailyItemTypes::Chocolate, "Chocolate", "15", "Chocolate"},
    {Page::WashroomStore, DailyItemTypes::Toothpaste, "Tooth Paste", "5", "Bathroom_Toothpaste icon"},
    {Page::WashroomStore, DailyItemTypes::Soap, "Bath", "5", "Bathroom_Soap icon"},
};

/// A cell is named by its place in the table and its key: "0_IGF-001".
std::string KeyOf(const Object& cell) { return cell.name.substr(cell.name.find('_') + 1); }

/// A copy of the item's picture shrinks into its count.
void FlyToCount(DailyItemScript& row) {
  Object& copy = row.object().AddChild("Portion");
  copy.depth = 10;
  copy.position.z = 1;
  copy.Add<engine::Sprite>(row.m_spr_itemImg->Picture());
  engine::Tween::To(copy, 0.5f).Position(row.m_CountBg->position).Scale({0, 0, 1}).Eased(engine::Ease::In);
  // Later than the flight's 0.5 seconds, so the copy has shrunk to nothing before it is destroyed.
  row.Invoke("DestroyPortion", 0.6f, [portion = engine::Handle<Object>(copy)] { portion->Destroy(); });
}

}  // namespace

void StoreScene::OnStart() {
  m_CloseButton->OnClick.Add(this, &StoreScene::CloseButtonOnTap);
  DrawStoreItems();
}

engine::Grid& StoreScene::GridOf(Page page) const { return page == Page::KitchenStore ? *m_grid : *m_grid_Washroom; }

void StoreScene::DrawStoreItems() {
  int position = 0;
  for (const Ware& ware : kWares) {
    Object& cell = engine::Scene::Instantiate(CellTemplate, GridOf(ware.page).object());
    // The numbers run on across both pages: food has 0 to 5 and the washroom 6 and 7.
    cell.name = std::to_string(position++) + "_" + ware.key;
    cell.position.z = 1;
    cell.Get<DailyItemScript>()->initStoreItem(
        ware.name, ware.picture, ware.price, Preferences::GetInt(ware.key), [this](Object& row) { OutOfCoin(row); },
        [this](Object& row) { ItemPurchaseSuccessful(row); });
  }
  m_grid->Reposition();
  m_grid_Washroom->Reposition();
}

// Only the page being opened has its counts refreshed. isPurchaseAnyItem starts afresh, so the
// callback at closing tells of this opening alone.
engine::Routine StoreScene::DisplayStoreScene(Callback CallUIReFrash, StoreType storeType) {
  co_await engine::NextFrame();
  isPurchaseAnyItem = false;
  _CallUIReFrash = std::move(CallUIReFrash);

  const bool food = storeType == Page::KitchenStore;
  m_StoreScrollView->SetActive(food);
  m_LR_VScrollBar->SetActive(food);
  m_StoreScrollView_Washroom->SetActive(!food);
  m_WR_VScrollBar->SetActive(!food);
  for (Object* cell : GridOf(storeType).object().Children()) cell->Get<DailyItemScript>()->UIReFrash(KeyOf(*cell));
  m_lbl_StoreTitle->SetText(food ? "Food Store" : "Health Store");
}

// Despite its name, this is where the coins are checked and taken. A balance equal to the price is
// enough: 5 coins buy the milk and leave 0. With 4, the popup is asked for and neither coins nor
// count change.
void StoreScene::ItemPurchaseSuccessful(Object& cell) {
  DailyItemScript& row = *cell.Get<DailyItemScript>();
  const int price = std::stoi(row.m_lbl_ItemPrice->Text());
  if (PlayerProfile::Coins() < price) {
    return MessageBus::Instance().SendMessage({.Type = GameMessageType::PURCHASE_POPUP_OPEN});
  }
  FlyToCount(row);
  // Before the message, so that whoever answers UPDATE_COINS by reading the balance gets the new
  // one.
  PlayerProfile::UpdateCoins(-price);
  MessageBus::Instance().SendMessage({.Type = GameMessageType::UPDATE_COINS});

  const std::string key = KeyOf(cell);
  const int count = Preferences::GetInt(key) + 1;
  Preferences::SetInt(key, count);
  // The new count is stored at once but shown after 0.5 seconds, when the flying copy arrives:
  // with 2 in store, the label changes to 3 only then.
  row.Invoke("ShowCount", 0.5f, [&row, count] { row.m_lbl_ItemCount->SetText(std::to_string(count)); });
  isPurchaseAnyItem = true;
  if (_CallUIReFrash) _CallUIReFrash(true);
}

void StoreScene::CloseButtonOnTap() {
  // A second report after those made at each purchase. It passes false if nothing was bought since
  // the store was opened.
  if (_CallUIReFrash) _CallUIReFrash(isPurchaseAnyItem);
  Hide();
}

}  // namespace tollimo
