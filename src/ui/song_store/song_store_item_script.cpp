/*
 * Draws one song on a row and passes a tap on to OnItemSelected if the song is unlocked; SetItem
 * may be called again to reuse the row.
 */
#include "ui/song_store/song_store_item_script.h"

#include "content/daily_item.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"

namespace tollimo {

void SongStoreItemScript::OnStart() {
  object().Get<engine::Button>()->OnClick.Add(this, &SongStoreItemScript::ItemTapped);
}

void SongStoreItemScript::SetItem(std::shared_ptr<DailyItem> item) {
  _item = std::move(item);
  UpdateUI();
}

void SongStoreItemScript::UpdateUI() {
  if (!_item) return;
  const bool locked = !_item->IsUnlocked();
  object().alias = _item->Id();
  Lock->SetActive(locked);
  SelectButton->SetActive(!locked);
  ItemSprite->SetPicture(_item->Image());
  ItemNameLabel->SetText(_item->Name());
  // An unlocked song leaves the old number in place, unseen, because the label sits under the
  // hidden Lock.
  if (locked) LockLevelLabel->SetText(std::to_string(_item->UnlockLevel()));
}

void SongStoreItemScript::ItemTapped() {
  // Asks the item afresh instead of trusting what was last drawn.
  if (_item && _item->IsUnlocked()) OnItemSelected(_item);
}

}  // namespace tollimo
