/*
 * Builds the objects of the counted kitchen and its coin store, and hands them to the components
 * that drive them. The room gets a shelf of foods, each a button with an Item, a count and a lock.
 * The store gets two pages in the same place, each with its own scroll bar, and a row builder that
 * it keeps as its cell template. Texts and pictures that depend on the item stay blank here and
 * are filled in by the components.
 */
#include "content/item_ids.h"
#include "rooms/counted_kitchen/coin_store.h"
#include "rooms/counted_kitchen/counted_kitchen.h"
#include "rooms/counted_kitchen/daily_item_script.h"
#include "rooms/counted_kitchen/item.h"
#include "rooms/room_look.h"
#include "shell/back_key/back_key_button_handler.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;

// Shared by both pages, so that one covers exactly the place of the other. A page 520 high shows a
// little over four and a half rows of 112.
constexpr Vec2 kPageCentre{-8, -20}, kPageSize{430, 520}, kRowSize{430, 112};

// Starts hidden, and ShowLevelLock decides when it appears. That function looks for a label among
// the lock's children, so the empty title has to stay beneath it.
Object& LockImage(Object& parent, Vec2 at) {
  Object& lock = look::Icon(parent, "LockImage", "Ui_Lock", at, 64).object();
  look::Title(lock, "Level", "", {26, -18}, 26);
  lock.Hide();
  return lock;
}

Object& BuildStoreRow(Object& parent) {
  // The card is 8 smaller than its row, which leaves a gap between neighbours.
  Object& card = look::Slab(parent, "Row", "Kit_Card", {}, kRowSize - 8.f).object();
  auto& row = card.Add<DailyItemScript>();
  row.m_StoreItem = card;
  row.m_spr_itemImg = look::Icon(card, "Picture", "", {-160, 3}, 80);
  row.m_lbl_ItemName = look::Text(card, "Name", "", {-52, 3}, 25, {126, 70});
  row.m_CountBg = look::Icon(card, "CountBg", "Kit_KnobBlue", {42, 3}, 56).object();
  row.m_lbl_ItemCount = look::Title(*row.m_CountBg, "Count", "", {0, 2}, 24, {44, 34});
  row.m_ItemButton = look::IconTextButton(card, "BuyButton", "Coin_icon", "", {140, 2}, look::Tone::Green, {124, 68});
  row.m_lbl_ItemPrice = row.m_ItemButton->label;
  // Sits about where the buy button is, since DailyItemScript::UIReFrash shows one or the other.
  row.m_LockImage = LockImage(card, {130, 3});
  return card;
}

/// A thumb beside a page, which follows it.
Object& ScrollBar(Object& panel, const std::string& name, const look::Column& page) {
  Object& bar = look::Group(panel, name, 0, kPageCentre + Vec2(kPageSize.x / 2 + 12, 0));
  bar.Add<engine::Fill>(Vec2(6, kPageSize.y), look::kSoftInk.WithAlpha(0.5f));
  // The bar's height less the thumb's 24, so that the thumb stays within the bar: 520 gives a
  // travel of 496, from 248 above the middle to 248 below it.
  constexpr float kTravel = kPageSize.y - 24;
  auto& thumb = look::Icon(bar, "Thumb", "Kit_DotLit", {0, kTravel / 2}, 24);
  page.view.OnClipMove.Add(&thumb, [&thumb, &view = page.view] {
    // Offsets far beyond any page are clamped to its two ends, which gives the scroll range
    // without measuring the rows.
    const float top = view.Clamped(-1e6f), bottom = view.Clamped(1e6f);
    // Runs from 0 at the top to 1 at the bottom. When all rows fit, both ends coincide, and 0
    // avoids a division by zero. A quarter of the way down, the thumb stands at 496 * 0.25 = 124.
    const float share = bottom > top ? (view.Clamped(view.Offset()) - top) / (bottom - top) : 0;
    thumb.object().position.y = kTravel * (0.5f - share);
  });
  return bar;
}

Object& BuildCoinStore(Object& parent) {
  const look::Popup frame = look::PopupFrame(parent, "CoinStore", {510, 660}, "Food Store");
  auto& store = frame.root.Add<StoreScene>();
  store.m_lbl_StoreTitle = frame.header;
  store.CellTemplate = BuildStoreRow;

  const look::Column food = look::List(frame.panel, "FoodPage", kPageCentre, kPageSize, kRowSize);
  store.m_StoreScrollView = food.view;
  store.m_grid = food.grid;
  store.m_LR_VScrollBar = ScrollBar(frame.panel, "FoodScrollBar", food);

  const look::Column health = look::List(frame.panel, "HealthPage", kPageCentre, kPageSize, kRowSize);
  store.m_StoreScrollView_Washroom = health.view;
  store.m_grid_Washroom = health.grid;
  store.m_WR_VScrollBar = ScrollBar(frame.panel, "HealthScrollBar", health);
  health.view.Hide();

  store.m_CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(store.m_CloseButton);
  return frame.root;
}

// The order of the calls is the order on the shelf and in ArrayItems, which the arrows step
// through. The name is what GetItemIndexForItem searches for, so it must be unique; the item id is
// the key of the count.
Object& Food(KitchenScene& kitchen, const std::string& name, const char* itemId) {
  Object& button = look::ItemButton(kitchen.Grid->object(), name, itemId, {}).object();
  auto& item = button.Add<Item>();
  item.m_name = itemId;
  item.m_countlbl = look::Title(button, "Count", "", {40, -40}, 34);
  item.m_LockImage = LockImage(button, {14, -10});
  kitchen.ArrayItems.emplace_back(button);
  return button;
}

}  // namespace

KitchenScene& BuildCountedKitchen(Object& parent) {
  Object& room = look::Room(parent, "CountedKitchen");
  auto& kitchen = room.Add<KitchenScene>();
  look::Picture(look::FrontProps(room), "Table", "KitchenShelf", {0, -345});
  // Three cells of 140 fill the width of 420, the same third that UpDateGridCellWidth works out
  // later. The grid must be handed over before the first Food call, which puts its button there.
  const look::Strip shelf = look::Shelf(room, "Shelf", {0, -266}, {420, 170}, 140);
  kitchen.DragablePanel = shelf.view;
  kitchen.Grid = shelf.grid;
  kitchen.LeftArrow = look::ArrowButton(room, "LeftArrow", look::Side::Left, {-247, -276});
  kitchen.RightArrow = look::ArrowButton(room, "RightArrow", look::Side::Right, {247, -276});

  kitchen.MilkButton = Food(kitchen, "MilkButton", DailyItemTypes::Milk);
  kitchen.BiscuitButton = Food(kitchen, "BiscuitButton", DailyItemTypes::Biscuit);
  kitchen.ChocolateBarButton = Food(kitchen, "ChocolateBarButton", DailyItemTypes::Chocolate);
  kitchen.DonutButton = Food(kitchen, "DonutButton", DailyItemTypes::Donut);
  kitchen.CakeButton = Food(kitchen, "CakeButton", DailyItemTypes::Cake);
  kitchen.SandwichButton = Food(kitchen, "SandwichButton", DailyItemTypes::Sandwich);
  kitchen.m_StoreScene_Panel = BuildCoinStore(parent);
  return kitchen;
}

}  // namespace tollimo
