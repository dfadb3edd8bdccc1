#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace engine {
class Button;
class Grid;
class ScrollView;
}  // namespace engine

namespace tollimo {

class GameItem;
class GamePopupItemScript;

/// A strip of cards, one for each entry of the games list. A card starts the ball game, opens a festival room, plays a
/// video for coins, or leads through the parental gate to a link.
class GamePopupScript final : public engine::Component {
 public:
  std::vector<std::shared_ptr<GameItem>> AllItems;
  std::vector<engine::Handle<GamePopupItemScript>> AllItemObjects;

  engine::Template cardTemplate;
  engine::Handle<engine::Grid> grid;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::Button> CloseButton;

  /// Also for use while the popup is hidden.
  void StartFootballGame();
  void HandleUsedItem(std::shared_ptr<GameItem> item);
  void CloseButtonTapped() { Hide(); }

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

  void ExpectRoomsNear(int card);
  void LoadTable();
  void UpdateGrid();
  void PopulateItems();
  void UpdateAllItems();
  void StartGame(const std::string& id);

  /// The card whose rooms, and its neighbours', are read ahead.
  int expectedCard = -1;
};

GamePopupScript& BuildGamePopup(engine::Object& parent);

}  // namespace tollimo
