/*
 * Runs the toys from one table that ties each button to its item, themes, scene, counter and
 * message. ShowToys decides what stands in the room, and a tap hides the toy, takes the payment
 * and plays the scene. The toy comes back when its scene ends, or at once if the payment fails.
 * Suggestions that reach UseToy go through the same tap handler, so they meet the same conditions.
 */
#include <algorithm>

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/bubble_control_script.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/living_room/living_room.h"
#include "rooms/room_rules.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

enum class Themes { All, Everyday, Holi };

struct Toy {
  // A pointer to a member, so that the table can stand outside the class and be read with any room
  // as this->*toy.button.
  LivingRoomScene::ButtonRef LivingRoomScene::*button;
  const char* itemId;
  Themes themes;
  /// Whether its scene is part of a download.
  bool downloaded;
  // Also the key by which HandleCutSceneFinished finds the button again, so two toys must not
  // share a scene.
  CutSceneType scene;
  void (*count)(int);
  const char* path;
};

const Toy kToys[] = {
    {&LivingRoomScene::BallButton, DailyItemTypes::Football, Themes::Everyday, true,
     GameSceneManager::GetCutSceneForFootBall(), PlayerProfile::UpdateFootballCount, Messages::HomeFootBallTap},
    {&LivingRoomScene::BatButton, DailyItemTypes::Cricket, Themes::Everyday, true, CutSceneType::Cricket,
     PlayerProfile::UpdateCricketCount, Messages::HomeBatTap},
    {&LivingRoomScene::BubbleButton, DailyItemTypes::Bubble, Themes::All, true, CutSceneType::Bubble,
     PlayerProfile::UpdateBubblesCount, Messages::HomeBubbleTap},
    {&LivingRoomScene::WhistleButton, DailyItemTypes::Whistle, Themes::All, false,
     GameSceneManager::GetCutSceneForWhistle(), PlayerProfile::UpdateWhistleCount, Messages::HomeWhistleTap},
    {&LivingRoomScene::BalloonButton, DailyItemTypes::Balloon, Themes::Holi, false, CutSceneType::Balloon,
     PlayerProfile::UpdateBalloonCount, Messages::HomeBalloonTap},
    {&LivingRoomScene::PichkariButton, DailyItemTypes::Pickari, Themes::Holi, false, CutSceneType::Pichkari,
     PlayerProfile::UpdatePichariCount, Messages::HomePichkariTap},
};

template <class Test>
const Toy* FindToy(Test test) {
  const Toy* found = std::find_if(std::begin(kToys), std::end(kToys), test);
  return found == std::end(kToys) ? nullptr : found;
}

bool IsHoli() { return PlayerProfile::CurrentThemeId() == GameThemeType::HoliTheme; }

// For a toy of one theme the comparison is true when both sides agree. In the Holi theme the
// football gives false == true and stays away, while the balloon gives true == true and, needing
// no download, is offered.
bool IsOffered(const Toy& toy) {
  return (toy.themes == Themes::All || (toy.themes == Themes::Holi) == IsHoli()) &&
         (!toy.downloaded || AssetManager::IsFeatureDownloaded(toy.itemId));
}

}  // namespace

void LivingRoomScene::ListenToToys() {
  for (const Toy& toy : kToys) (this->*toy.button)->OnClick.Add(this, &LivingRoomScene::ToyButtonTapped);
  ListenToCutScenes(this, &LivingRoomScene::HandleCutSceneFinished);
}

void LivingRoomScene::ShowToys() {
  // The holder comes first, since the players inside it count as active in the hierarchy only when
  // it is active too.
  MusicPlayer->Show();
  Ipod->SetActive(!IsHoli());
  MusicSpeaker->SetActive(IsHoli());
  // The holder's own button is on only while neither player is shown.
  MusicPlayer->SetEnabled(!IsPlayerShown());
  if (IsPlayerShown()) IpodSprite->SetPicture(MusicPlayerPicture());
  PutOutToys();
}

void LivingRoomScene::PutOutToys() {
  const bool inTutorial = PlayerProfile::ShouldShowTutorial();
  for (const Toy& toy : kToys) (this->*toy.button)->SetActive(!inTutorial && IsOffered(toy));
}

void LivingRoomScene::UseToy(const std::string& itemId) {
  // Two suggestions are tricks that he does with the ball and the whistle.
  std::string toyId = itemId;
  if (itemId == DailyItemTypes::TNT) toyId = DailyItemTypes::Football;
  if (itemId == DailyItemTypes::WhistleBomb) toyId = DailyItemTypes::Whistle;

  const Toy* toy = FindToy([&](const Toy& each) { return toyId == each.itemId; });
  // A toy that is not out now, such as the bat in the Holi theme, lets the suggestion drop.
  if (toy && (this->*toy->button)->ActiveInHierarchy()) ToyButtonTapped((this->*toy->button)->object());
}

void LivingRoomScene::ToyButtonTapped(engine::Object& button) {
  const Toy* toy = FindToy([&](const Toy& each) { return &(this->*each.button)->object() == &button; });
  if (!CanStartActivity() || !toy || !IsOffered(*toy)) return;
  const auto item = DailyItemManager::GetDailyItem(toy->itemId);
  // The checks that can turn a tap away stand before Hide, or the toy would vanish with no scene
  // to bring it back.
  if (!item) return;

  button.Hide();
  MainController::instance->StopDance();
  if (!PayForActivity(*item, item->Name() + "Tap")) {
    // No scene follows, so the toy hidden above is put out again, and the soap bubble stops and
    // takes its place for the current room.
    PutOutToys();
    BubbleControl->ShouldMove = false;
    return BubbleControl->SetPosition(GameSceneManager::Instance->CurrentRoom);
  }
  // Use during the tutorial is neither counted nor announced.
  if (!PlayerProfile::ShouldShowTutorial()) {
    if (toy->scene == CutSceneType::Bubble) BubbleControl->ShouldMove = true;
    toy->count(1);
    MessageBroker::Publish(toy->path);
  }
  CutSceneManager::instance->PlayCutScene(toy->scene);
}

void LivingRoomScene::HandleCutSceneFinished(CutSceneType type) {
  // The scene may belong to no toy, and then no button changes.
  if (const Toy* toy = FindToy([type](const Toy& each) { return each.scene == type; })) (this->*toy->button)->Show();
  if (type == CutSceneType::Punchbox) {
    GameSceneManager::Instance->ResetPunchBox();
    GameSceneManager::Instance->ShowRewardButton();
  }
}

void LivingRoomScene::ChangeBallButton(const DailyItem& item) {
  ChangeBtn(*BallButton, item.Image());
  // The size is taken from the picture, so the new picture must be set first.
  BallButton->sprite->SizeToPicture();
}

void LivingRoomScene::ChangeWhistleButton(const DailyItem& item) {
  ChangeBtn(*WhistleButton, item.Image());
  WhistleButton->sprite->SizeToPicture().object().SetScale(0.8f);
}

void LivingRoomScene::ChangeBtn(engine::Button& button, const std::string& spriteName) {
  button.SetNormalPicture(spriteName);
}

}  // namespace tollimo
