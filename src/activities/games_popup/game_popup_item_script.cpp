/*
 * Fills a card of the games popup from its item and hands that item on when the card is tapped.
 * What the tap leads to is decided by the listener of OnUseItem.
 */
#include "activities/games_popup/game_popup_item_script.h"

#include "content/game_item.h"
#include "content/item_ids.h"
#include "engine/render/label.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void GamePopupItemScript::OnCreate() {
  object().Get<engine::Button>()->OnClick.Add(this, [this] {
    if (_item) OnUseItem(_item);
  });
}

void GamePopupItemScript::SetPopupItem(std::shared_ptr<GameItem> item) {
  _item = std::move(item);
  // A null item leaves the old look in place, but the card then ignores taps.
  if (_item) UpdateUI();
}

void GamePopupItemScript::UpdateUI() {
  const std::string type = _item->ItemType();
  object().alias = _item->Id();
  if (texture) {
    // The football card takes its picture from the asset manager and not from its item.
    const bool isBallGame = type == PopupItemTypes::Game && _item->Id() == GameItemTypes::Football;
    const std::string picture = isBallGame ? AssetManager::instance->GameThumb : _item->Image();
    // A synced list may name a picture that this version lacks.
    texture->SetPicture(engine::Texture::Named(picture) ? picture : "");
  }
  if (HeaderLabel) HeaderLabel->SetText(_item->Name());
  CoinLabel->SetActive(type == PopupItemTypes::Ad);
  Lock->Hide();
  // The parent is shown for every type; the label's own state decides whether the coin badge is
  // seen.
  CoinLabel->object().Parent()->Show();
  if (type == PopupItemTypes::Ad || type == PopupItemTypes::Download) {
    CoinLabel->SetText(std::to_string(_item->CoinReward()));
  }
}

}  // namespace tollimo
