#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class GameItem;

/// One card of the games popup. Its object is a button.
class GamePopupItemScript final : public engine::Component {
 public:
  engine::Event<std::shared_ptr<GameItem>> OnUseItem;

  /// The picture and the header may be absent.
  engine::Handle<engine::Sprite> texture;
  engine::Handle<engine::Label> HeaderLabel, CoinLabel;
  engine::Handle<engine::Object> Lock;

  const std::shared_ptr<GameItem>& PopupItem() const { return _item; }
  void SetPopupItem(std::shared_ptr<GameItem> item);

 private:
  void OnCreate() override;
  void UpdateUI();

  std::shared_ptr<GameItem> _item;
};

}  // namespace tollimo
