/*
 * Drives one usable item from display to tap. SetItem stores the item and redraws it, and later
 * messages about experience or unlocking redraw it again. A tap passes a row of checks, starts the
 * shrink and hands the item to OnUseItem. The shrink's end starts the slide, and the slide's end
 * redraws the cell, so the two tweens run as a chain that Settle can break off at any point.
 */
#include "rooms/shelf/daily_use_item_script.h"

#include "character/main_controller.h"
#include "character/needs/feed_handler.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {
namespace {

constexpr engine::Color kWhite = engine::Color::Hex(0xFFFFFF);
constexpr engine::Color kGrey = engine::Color::Hex(0x808080);

}  // namespace

std::string DailyUseItemScript::AssetFeature(const std::string& itemId) {
  using namespace DailyItemTypes;
  // These three have no download of their own: asking for the donut asks for Chocolate, while
  // other ids stand for themselves.
  return itemId == Sandwich || itemId == Donut || itemId == Cake ? Chocolate : itemId;
}

bool DailyUseItemScript::IsDownloaded() const {
  // Without an item the answer is false, and UseButtonTapped relies on this before it touches
  // _dItem.
  return _dItem && AssetManager::IsFeatureDownloaded(AssetFeature(_dItem->Id()));
}

bool DailyUseItemScript::IsAvailable() const { return IsDownloaded() || HasNetwork(); }

void DailyUseItemScript::OnCreate() {
  if (tweenScale) tweenScale->OnFinished.Add(this, &DailyUseItemScript::ScaleFinished);
  if (tweenPosition) {
    tweenPosition->OnFinished.Add(this, &DailyUseItemScript::SlideInFinished);
    tweenPosition->from = {1000, 0, 0};
  }
  MessageBroker::Subscribe(Messages::AppXPRefresh, this, &DailyUseItemScript::UpdateUI);
  MessageBroker::Subscribe(Messages::AppNewUnlocked, this, &DailyUseItemScript::UpdateUI);
}

void DailyUseItemScript::OnStart() { UseButton->OnClick.Add(this, &DailyUseItemScript::UseButtonTapped); }

void DailyUseItemScript::SetItem(std::shared_ptr<DailyItem> item) {
  _dItem = std::move(item);
  // The button answers to the item's id, so the alias has to change with the item.
  UseButton->object().alias = _dItem ? _dItem->Id() : "";
  UpdateUI();
}

void DailyUseItemScript::UpdateUI() {
  if (!_dItem) return;
  if (ItemSprite) {
    ItemSprite->SetPicture(_dItem->Image());
    if (_dItem->ItemType() == ItemTypes::Bath) {
      ItemSprite->SizeToPicture().object().SetScale(BtnType == ButtonType::PurchaseButtonType ? 0.7f : 0.9f);
    }
  }
  if (HeaderLabel) HeaderLabel->SetText(_dItem->Name());
  if (CostLabel) CostLabel->SetText(std::to_string(_dItem->CurrencyValue()));
  if (CurrencySprite) CurrencySprite->SetPicture(purse::Icon(_dItem->CurrencyTypeStr()));
  CheckIfLocked();
  ShowDownloadState();
}

void DailyUseItemScript::CheckIfLocked() {
  const bool unlocked = _dItem->IsUnlocked();
  // A cell without a lock never shows the banner, even for a newly unlocked item.
  if (NewBanner) NewBanner->SetActive(LockObject && unlocked && _dItem->IsNewlyUnlocked());
  if (!LockObject) return;

  LockObject->SetActive(!unlocked);
  const int level = _dItem->UnlockLevel();
  // An item open from level 1 has no level worth showing.
  LockLevelLabel->SetActive(level > 1);
  LockLevelLabel->SetText(std::to_string(level));
  if (BtnType == ButtonType::PurchaseButtonType) {
    if (CostLabel) CostLabel->object().Parent()->SetActive(unlocked);
    UseButton->pressed_scale = unlocked ? engine::Vec2(1.06f, 0.88f) : engine::Vec2(1);
  }
  // Offline, a cell whose download is missing hides itself here; cells without a lock returned
  // earlier and are left as they were.
  SetActive(IsAvailable());
}

void DailyUseItemScript::ShowDownloadState() {
  // Any earlier wait is ended first, so that it cannot go on for an item that has since been
  // replaced.
  StopRoutine("CheckIfDownloaded");
  if (BtnType != ButtonType::ConsumeButtonType) return;
  // While the lock shows, the picture's colour and the loader are left alone.
  if (LockObject && !LockObject->ActiveSelf()) {
    if (ItemSprite) ItemSprite->SetColor(IsDownloaded() ? kWhite : kGrey);
    if (Loader) Loader->SetActive(!IsDownloaded());
  }
  if (Loader && Loader->ActiveSelf()) StartRoutine("CheckIfDownloaded", CheckIfDownloaded());
}

// Looks once a frame, and clears the grey and the loader when the download is there.
engine::Routine DailyUseItemScript::CheckIfDownloaded() {
  while (!IsDownloaded()) co_await engine::NextFrame();
  Loader->Hide();
  if (ItemSprite) ItemSprite->SetColor(kWhite);
}

void DailyUseItemScript::UseButtonTapped() {
  if (!IsDownloaded() || !_dItem->IsUnlocked() || !CutSceneManager::instance->CanPlayCutScene) return;
  // A full Tollimo refuses food before anything shrinks or is counted; bath items skip this test.
  if (_dItem->ItemType() == ItemTypes::Food && FeedHandler::Instance->FeedPercentage >= 1) {
    return MainController::instance->ShowNoMoreAnimation();
  }
  ShrinkItem();
  if (NewBanner && NewBanner->ActiveSelf()) {
    // The profile must forget the item too, or the next UpdateUI would bring the banner back.
    PlayerProfile::RemoveNewlyUnlockedItem(_dItem->Id());
    NewBanner->Hide();
  }
  OnUseItem(_dItem);
}

void DailyUseItemScript::ShrinkItem() {
  // Else a tap in the middle of a slide would make that spot the cell's new place.
  Settle();
  if (tweenScale) tweenScale->Restart();
}

void DailyUseItemScript::ScaleFinished() {
  const float window = DragScrollView ? DragScrollView->Window().Size().x : 0;
  // The cell slides back to where it stands now, from one window's width to the right: at x 280
  // with a window of 420 it starts at 700. Without a scroll view the width counts as 0.
  tweenPosition->to = object().position;
  tweenPosition->from = {object().position.x + window, 0, 0};
  // Full size is restored before the slide, or the cell would come in at the shrink's last scale.
  GrowItem();
  // On its way in it passes the other cells, and their names would run together.
  if (HeaderLabel) HeaderLabel->Hide();
  SlideInItem();
}

void DailyUseItemScript::SlideInFinished() {
  if (HeaderLabel) HeaderLabel->Show();
  UpdateUI();
}

void DailyUseItemScript::SlideInItem() {
  if (tweenPosition) tweenPosition->Restart();
}

void DailyUseItemScript::Settle() {
  if (!tweenScale) return;
  // Only a running slide is taken to its end. An idle one may still hold the target of an earlier
  // use, and sampling it would move the cell there.
  if (tweenPosition->Enabled()) tweenPosition->Sample(1);
  tweenPosition->SetEnabled(false);
  tweenScale->SetEnabled(false);
  if (HeaderLabel) HeaderLabel->Show();
  GrowItem();
}

}  // namespace tollimo
