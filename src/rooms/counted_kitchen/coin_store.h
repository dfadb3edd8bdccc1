#pragma once

#include <functional>

#include "engine/scene/scene.h"

namespace engine {
class Button;
class Grid;
class Label;
class ScrollView;
}  // namespace engine

namespace tollimo {

/// The panel in which portions for the counted kitchen are bought with coins. It has a page of food and a page of bath
/// items, and shows one at a time.
class StoreScene final : public engine::Component {
 public:
  enum class StoreType { KitchenStore, WashroomStore };
  /// Told whether anything has been bought: after each sale, and when the store closes.
  using Callback = std::function<void(bool)>;

  engine::Handle<engine::Label> m_lbl_StoreTitle;
  engine::Handle<engine::Button> m_CloseButton;
  /// The food page's, then the health page's.
  engine::Handle<engine::Object> m_LR_VScrollBar, m_WR_VScrollBar;
  engine::Handle<engine::ScrollView> m_StoreScrollView, m_StoreScrollView_Washroom;
  engine::Handle<engine::Grid> m_grid, m_grid_Washroom;
  /// Makes an object with a DailyItemScript.
  engine::Template CellTemplate;
  /// Since it was last displayed.
  bool isPurchaseAnyItem = false;

  /// Shows the page in the next frame, by when a panel that has just been shown has its cells.
  engine::Routine DisplayStoreScene(Callback CallUIReFrash, StoreType storeType);
  /// Sells one portion, if the coins suffice.
  void ItemPurchaseSuccessful(engine::Object& cell);
  /// A shortage is dealt with in the sale itself.
  void OutOfCoin(engine::Object& /*cell*/) {}
  void CloseButtonOnTap();

 private:
  void OnStart() override;
  void DrawStoreItems();
  engine::Grid& GridOf(StoreType page) const;

  Callback _CallUIReFrash;
};

}  // namespace tollimo
