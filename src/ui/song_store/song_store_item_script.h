#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class DailyItem;

/// One row of the song store: a song's picture and name, and a play sign or a lock. Its object is a button.
class SongStoreItemScript final : public engine::Component {
 public:
  engine::Handle<engine::Object> SelectButton, Lock;
  engine::Handle<engine::Label> ItemNameLabel, LockLevelLabel;
  engine::Handle<engine::Sprite> ItemSprite;
  engine::Event<std::shared_ptr<DailyItem>> OnItemSelected;

  const std::shared_ptr<DailyItem>& Item() const { return _item; }
  /// Also refreshes the row.
  void SetItem(std::shared_ptr<DailyItem> item);
  void UpdateUI();
  /// Does nothing for a locked song.
  void ItemTapped();

 private:
  void OnStart() override;

  std::shared_ptr<DailyItem> _item;
};

}  // namespace tollimo
