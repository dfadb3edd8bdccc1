/*
 * Fills one row of the store and passes taps on its button to the sale callback. initStoreItem
 * sets the texts, picture and callbacks, and UIReFrash then decides whether the row is open.
 */
#include "rooms/counted_kitchen/daily_item_script.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/storage/preferences.h"
#include "rooms/counted_kitchen/level_lock.h"

namespace tollimo {

void DailyItemScript::OnCreate() { m_ItemButton->OnClick.Add(this, &DailyItemScript::ItemButtonOnTap); }

void DailyItemScript::initStoreItem(const std::string& itemName, const std::string& imageName, const std::string& price,
                                    int count, Callback outOfCoin, Callback purchaseSuccessful) {
  m_lbl_ItemName->SetText(itemName);
  m_lbl_ItemPrice->SetText(price);
  m_spr_itemImg->SetPicture(imageName);
  m_lbl_ItemCount->SetText(std::to_string(count));
  m_lbl_ItemCount->SetColor(engine::Color::Hex(0xFFFFFF));
  CallBackOutOfCoin = std::move(outOfCoin);
  CallBackItemPurchaseSuccessful = std::move(purchaseSuccessful);
}

void DailyItemScript::UIReFrash(const std::string& key) {
  IsUnLock = ShowLevelLock(*m_LockImage, key);
  m_CountBg->SetActive(IsUnLock);
  m_ItemButton->SetActive(IsUnLock);
  // Replaces the count given to initStoreItem with the stored one; a locked row keeps its old
  // text, out of sight.
  if (IsUnLock) m_lbl_ItemCount->SetText(std::to_string(Preferences::GetInt(key)));
}

void DailyItemScript::ItemButtonOnTap() {
  // IsUnLock starts out false, so a tap sells nothing until UIReFrash has found the item unlocked.
  if (IsUnLock && CallBackItemPurchaseSuccessful) CallBackItemPurchaseSuccessful(*m_StoreItem);
}

}  // namespace tollimo
