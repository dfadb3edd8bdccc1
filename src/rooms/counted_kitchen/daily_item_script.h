#pragma once

#include <functional>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

/// One row of the coin store: an item with its price and the portions held, or its lock. The store does the selling.
class DailyItemScript final : public engine::Component {
 public:
  using Callback = std::function<void(engine::Object& cell)>;

  /// What the callbacks are given.
  engine::Handle<engine::Object> m_StoreItem;
  engine::Handle<engine::Label> m_lbl_ItemName, m_lbl_ItemPrice, m_lbl_ItemCount;
  engine::Handle<engine::Sprite> m_spr_itemImg;
  engine::Handle<engine::Button> m_ItemButton;
  /// The lock has a label for the level.
  engine::Handle<engine::Object> m_CountBg, m_LockImage;
  /// The first is only kept: it is the store that finds out whether the coins suffice.
  Callback CallBackOutOfCoin, CallBackItemPurchaseSuccessful;
  bool IsUnLock = false;

  void initStoreItem(const std::string& itemName, const std::string& imageName, const std::string& price, int count,
                     Callback outOfCoin, Callback purchaseSuccessful);
  /// Shows the lock or the count of the element with that id.
  void UIReFrash(const std::string& key);
  void ItemButtonOnTap();

 private:
  void OnCreate() override;
};

}  // namespace tollimo
