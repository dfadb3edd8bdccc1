#include "rooms/washroom/washroom.h"

#include <cmath>
#include <utility>

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "engine/particles/particle_effect.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "rooms/room_rules.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "rooms/tutorial_hints.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_clips.h"
#include "shell/sound/sound_manager.h"
#include "shell/tutorial/tutorial_handler.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {
namespace {

constexpr auto& kClean = ActionsManager::ActionName::CLEAN;
// The water takes about this long to reach his feet, and the things about the room go as it comes.
constexpr float kWaterComes = 0.6f;
constexpr float kItemsReturn = 0.3f;
// A standing item and its twin on the shelf trade places in this time.
constexpr float kTwinSwaps = 0.2f;

/// An item without a scene of its own is used as soap.
CutSceneType CutSceneFor(const std::string& itemId) {
  if (itemId == DailyItemTypes::Toothpaste) return CutSceneType::ToothPaste;
  return itemId == DailyItemTypes::Shampoo ? CutSceneType::Shampoo : CutSceneType::Bath;
}

void PointAtBedroomButton(float aside) {
  GameSceneManager& shell = *GameSceneManager::Instance;
  shell.UpdatePointerForSubStep(shell.BedroomButton->object().WorldPosition() + engine::Vec3(aside, 0.2f, 0), false,
                                180.f);
}

}  // namespace

void WashroomScene::OnShow() {
  BathroomRug->Show();
  scrollView->Show();
  ReleaseShelf();
  MakeReady();
  if (Cells().empty()) {
    PopulateDailyItems();
  } else {
    UpdateAllItems();
    ShowTutorialPointer();
  }
  WatchForNetwork();
}

void WashroomScene::OnStart() {
  ShelfRoom::OnStart();
  CutSceneManager::instance->OnCutSceneFinished.Add(this, &WashroomScene::HandleCutScenFinished);
  const auto stand = [this](const Cell& button, const char* itemId) {
    button->SetItem(DailyItemManager::GetDailyItem(itemId));
    button->OnUseItem.Add(this, &WashroomScene::HandleUsedItem);
  };
  stand(ToothpasteButton, DailyItemTypes::Toothpaste);
  stand(SoapButton, DailyItemTypes::Soap);
  stand(ShampooButton, DailyItemTypes::Shampoo);
  Shower->OnPress.Add(this, &WashroomScene::OnShowerPressed);
}

void WashroomScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  BathroomRug->Hide();
  // A finger may still be on the shower.
  ShowWater(false);
}

void WashroomScene::PopulateDailyItems() {
  AllBathItems = DailyItemManager::AllBathItems();
  Stock(AllBathItems);

  const auto subStep = TutorialSubStep({}, FTUERoomValues::Washroom);
  if (!subStep || subStep->Sequence() != 1) return;
  if (const Cell cell = CellOf(subStep->ItemId())) {
    HoldUnderPointer(cell);
  } else {
    PointAtBedroomButton(-0.1f);
  }
}

void WashroomScene::ShowTutorialPointer() {
  const auto subStep = TutorialSubStep(kClean, FTUERoomValues::Washroom);
  if (!subStep) return;
  if (subStep->Sequence() != 1) return PointAtBedroomButton(0.1f);
  if (const Cell cell = CellOf(subStep->ItemId())) HoldUnderPointer(cell);
}

void WashroomScene::MakeReady() {
  OfferItems(true);
  AllowShower(true);
  for (const Cell& button : {ToothpasteButton, SoapButton, ShampooButton}) {
    button->Show();
    // The tutorial, and with it the locks, may have ended in another room.
    button->UpdateUI();
  }
}

void WashroomScene::OfferItems(bool value) {
  engine::Tween::DestroyAllOn(*BathroomItems);
  BathroomItems->alpha = 1;
  BathroomItems->SetActive(value);
  tweenSeq->SetEnabled(value);
}

void WashroomScene::OfferItemsSlowly(bool value) {
  engine::Object& items = *BathroomItems;
  engine::Tween::DestroyAllOn(items);
  tweenSeq->SetEnabled(value);
  if (!value) {
    engine::Tween::To(items, kWaterComes).Alpha(0).OnComplete(this, [this] { BathroomItems->Hide(); });
    return;
  }
  if (!items.ActiveSelf()) items.alpha = 0;
  items.Show();
  engine::Tween::To(items, kItemsReturn).Alpha(1);
}

std::string WashroomScene::ItemOnShelf() const {
  const float middle = scrollView->object().WorldPosition().x;
  const DailyUseItemScript* nearest = nullptr;
  for (const Cell& cell : BathObjects()) {
    if (!cell->object().ActiveSelf()) continue;
    const auto away = [middle](const DailyUseItemScript& one) {
      return std::abs(one.object().WorldPosition().x - middle);
    };
    if (!nearest || away(*cell) < away(*nearest)) nearest = cell.Get();
  }
  return nearest && nearest->Item() ? nearest->Item()->Id() : std::string();
}

// There is one toothpaste in the room, not two: while the shelf shows one of the things that stand about the room,
// that one is put away, and it comes back when the shelf moves on.
void WashroomScene::OnLateFrame() {
  std::string onShelf = ItemOnShelf();
  if (onShelf == twinOnShelf) return;
  twinOnShelf = std::move(onShelf);
  for (const Cell& standing : {ToothpasteButton, SoapButton, ShampooButton}) {
    const bool twin = standing->Item() && standing->Item()->Id() == twinOnShelf;
    engine::BeginTween<engine::TweenAlpha>(standing->object(), kTwinSwaps, twin ? 0.f : 1.f);
    standing->UseButton->object().Get<engine::Collider>()->SetEnabled(!twin);
  }
}

void WashroomScene::AllowShower(bool value) { Shower->object().Get<engine::Collider>()->SetEnabled(value); }

void WashroomScene::HandleUsedItem(const ItemRef& item) {
  if (!CanUse(*item) || MainController::instance->isWashing) return;
  MainController::instance->StopDance();
  // Looked up before anything is put away, since only the end of a scene brings it back.
  const auto effect = ActionsManager::GetActionItem(kClean, item->Id());
  if (!effect) return;

  AllowShower(false);
  OfferItems(false);
  if (item->Id() == DailyItemTypes::Shampoo) ShampooButton->Hide();
  PlayUse(item, *effect, CutSceneFor(item->Id()), GameMessageType::CLEAN);
  ReportTutorialAction(kClean, FTUERoomValues::Washroom);
}

void WashroomScene::HandleCutScenFinished(CutSceneType type, GameMessageType, const std::string&) {
  if (type != CutSceneType::ToothPaste && type != CutSceneType::Bath && type != CutSceneType::Shampoo) return;
  MakeReady();
  UpdateAllItems();

  if (!TutorialStep(kClean, FTUERoomValues::Washroom)) return;
  TutorialHandler::Instance->UpdateTutorial();
  if (TutorialStep({}, FTUERoomValues::Washroom)) PointAtBedroomButton(0.1f);
}

void WashroomScene::OnShowerPressed(engine::Object&, bool pressed) {
  // The finger may be lifted in another room, whose sound is not ours to stop.
  if (!IsLive()) return;
  if (pressed) {
    MessageBroker::Publish(EventSubscribeMessages::Shower_Tap);
    // It outlives a quick tap, and falls to his feet however soon the finger is lifted.
    ShowerBurst->Show();
    ShowerBurst->Play();
  }
  ShowWater(pressed);
  OfferItemsSlowly(!pressed);
  if (pressed) {
    SoundManager::instance->PlayBGSound(SoundClips::ShowerLoop, true);
  } else {
    SoundManager::instance->StopSound();
  }
}

void WashroomScene::ShowWater(bool value) {
  ShowerFX->SetActive(value);
  SplashFX->SetActive(value);
  MainController::instance->ShowWashing(value);
}

void ShowerHandler::OnHide() {
  if (MainController::instance) MainController::instance->ShowTollimoDirty(false);
}

}  // namespace tollimo
