#include "activities/games_popup/game_popup_script.h"

#include <cmath>

#include "activities/games_popup/game_popup_item_script.h"
#include "content/game_item.h"
#include "content/item_ids.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

/// The rooms that the cards lead to.
const struct {
  const char* id;
  RoomNames room;
  bool (*isPresent)();
} kRooms[] = {
    {GameItemTypes::Birthday, RoomNames::Birthday, AssetManager::IsBdayDownloaded},
    {GameItemTypes::Diwali, RoomNames::Festival, AssetManager::IsDiwaliDownloaded},
    {GameItemTypes::Rain, RoomNames::Rain, AssetManager::IsRainDownloaded},
    {GameItemTypes::Xmas, RoomNames::Xmas, [] { return true; }},
    {GameItemTypes::NewYear, RoomNames::NewYear, [] { return true; }},
    {GameItemTypes::Holi, RoomNames::Holi, [] { return true; }},
    {GameItemTypes::Republic, RoomNames::Republic, [] { return true; }},
    {GameItemTypes::Football, RoomNames::PlayGround, AssetManager::IsFootballDownloaded},
};

}  // namespace

void GamePopupScript::OnCreate() {
  CloseButton->OnClick.Add(this, &GamePopupScript::CloseButtonTapped);
  scrollView->OnClipMove.Add(this, [this] {
    scrollView->OnClipMove.Remove(this);
    UpdateGrid();
  });
}

void GamePopupScript::OnShow() {
  scrollView->Show();
  // Rewound now, so that the strip does not jump when the table loads.
  scrollView->ResetPosition();
  Invoke("LoadTable", 0.2f, &GamePopupScript::LoadTable);
  expectedCard = -1;
  ExpectRoomsNear(0);
}

void GamePopupScript::OnFrame() {
  if (grid->cell_size.x <= 0) return;
  const int card = static_cast<int>(std::lround(-grid->object().position.x / grid->cell_size.x));
  if (card != expectedCard) ExpectRoomsNear(card);
}

void GamePopupScript::ExpectRoomsNear(int card) {
  expectedCard = card;
  // While it is open, the pictures of the rooms that its cards lead to are read ahead: the card in view first, then
  // those beside it, which a turn of the strip shows next. Read in the cards' order, the first rooms filled what may
  // be read ahead, and a room further along the strip was never read before it was opened.
  const auto items = AllItems.empty() ? GameItemManager::AllItems() : AllItems;
  std::vector<RoomNames> rooms;
  for (const int near : {card, card + 1, card - 1}) {
    if (near < 0 || near >= static_cast<int>(items.size()) || !items[near]) continue;
    for (const auto& entry : kRooms) {
      if (items[near]->Id() == entry.id && entry.isPresent()) rooms.push_back(entry.room);
    }
  }
  if (GameSceneManager::Instance && !rooms.empty()) GameSceneManager::Instance->ExpectNextRooms(rooms);
}

void GamePopupScript::OnHide() {
  // Those of the row's rooms again, once a card has opened its room, which asks for its own, or the popup has closed.
  if (GameSceneManager::Instance)
    GameSceneManager::Instance->Invoke("ExpectNextRooms", 0, [] { GameSceneManager::Instance->ExpectNextRooms(); });
}

void GamePopupScript::LoadTable() {
  UpdateGrid();
  AllItems = GameItemManager::AllItems();
  if (AllItemObjects.size() == AllItems.size()) {
    UpdateAllItems();
  } else {
    PopulateItems();
  }
  CancelInvoke("LoadTable");
}

void GamePopupScript::UpdateGrid() {
  grid->cell_size.x = scrollView->Window().Size().x;
  grid->object().MoveTo({scrollView->Window().Centre().x, 0});
  scrollView->ResetPosition();
  grid->Reposition();
}

void GamePopupScript::PopulateItems() {
  grid->object().DestroyChildren();
  AllItemObjects.clear();
  for (const auto& item : AllItems) {
    engine::Object& card = engine::Scene::Instantiate(cardTemplate, grid->object());
    card.Get<engine::Widget>()->size = glm::trunc(grid->cell_size - engine::Vec2(0, 10));
    const auto script = AllItemObjects.emplace_back(card.Get<GamePopupItemScript>());
    script->SetPopupItem(item);
    script->OnUseItem.Add(this, &GamePopupScript::HandleUsedItem);
  }
  grid->Reposition();
  scrollView->ResetPosition();
}

void GamePopupScript::UpdateAllItems() {
  for (std::size_t i = 0; i < AllItemObjects.size(); ++i) AllItemObjects[i]->SetPopupItem(AllItems[i]);
}

void GamePopupScript::HandleUsedItem(std::shared_ptr<GameItem> item) {
  if (!item || GameSceneManager::Instance->isPlayingList) return;
  const std::string type = item->ItemType();
  if (type == PopupItemTypes::Game) {
    StartGame(item->Id());
  } else if (type == PopupItemTypes::Ad) {
    AdManager::Video().ShowAd([item](bool watched) {
      if (watched) PlayerProfile::UpdateCoins(item->CoinReward());
    });
  } else if (type == PopupItemTypes::Download) {
    PopupManager::Instance->ShowParentGate([self = engine::Handle<GamePopupScript>(this), item](bool passed) {
      if (!passed || !self) return;
      self->Hide();
      platform::Device::Current().OpenUrl(item->DownloadURL());
    });
  }
}

void GamePopupScript::StartGame(const std::string& id) {
  if (id == GameItemTypes::Football) {
    if (AssetManager::IsFootballDownloaded()) StartFootballGame();
    return;
  }

  for (const auto& entry : kRooms) {
    if (id != entry.id || !entry.isPresent()) continue;
    Hide();
    GameSceneManager& shell = *GameSceneManager::Instance;
    return entry.room == RoomNames::Birthday ? shell.BirthdayButtonTapped() : shell.GameItemTapped(entry.room);
  }
}

void GamePopupScript::StartFootballGame() {
  GameSceneManager& shell = *GameSceneManager::Instance;
  // The playground starts the game as it shows.
  if (shell.isInputEnabled) shell.HandleSceneChange(RoomNames::PlayGround);
  Hide();
}

}  // namespace tollimo
