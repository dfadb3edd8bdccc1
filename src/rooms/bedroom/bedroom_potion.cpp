#include "character/main_controller.h"
#include "character/needs/sleep_handler.h"
#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/item_ids.h"
#include "content/rules/bubble_config.h"
#include "content/store.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/bedroom/bedroom.h"
#include "shell/sound/sound_clips.h"
#include "shell/sound/sound_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

std::shared_ptr<DailyItem> Potion() { return DailyItemManager::GetDailyItem(DailyItemTypes::SleepPower); }

/// As tired as makes him ask for his bed. Without such a rule, anything short of rested.
bool IsTired() {
  const auto rule = BubbleConfigManager::GetCategoryByType(CategoryTypes::Sleep);
  return SleepHandler::Instance->SleepPercentage < (rule ? rule->Percent() : 1);
}

}  // namespace

void BedroomScene::OfferPotion() {
  const auto potion = Potion();
  PotionButton->SetActive(potion && IsTired() && !PlayerProfile::ShouldShowTutorial());
  const int price = potion ? potion->CurrencyValue() : 0;
  PotionCostLabel->object().Parent()->SetActive(price > 0);
  if (price <= 0) return;
  PotionCostLabel->SetText(std::to_string(price));
  PotionCostIcon->SetPicture(potion->CurrencyImage());
}

void BedroomScene::InstantRefillTapped() {
  const auto potion = Potion();
  if (!potion) return;
  if (potion->CanPurchase()) {
    return InAppPurchaseCallback(Store::PurchasePower(potion) ? PurchaseStatus::Success : PurchaseStatus::Failure, "");
  }
  const bool requiresLadoos = potion->CurrencyTypeStr() == GameElementCurrencyType::Ladoo;
  const auto retry = [room = engine::Handle<BedroomScene>(this)](bool completed, PurchaseStatus status) {
    if (completed && status == PurchaseStatus::Success && room && room->IsLive()) room->InstantRefillTapped();
  };
  PopupManager::Instance->ShowPurchasePopup(requiresLadoos, potion->CurrencyValue(), retry);
}

void BedroomScene::InAppPurchaseCallback(PurchaseStatus status, const std::string&) {
  PopupManager::Instance->HideLoading();
  if (status != PurchaseStatus::Success) return;
  if (!IsLightOff()) SleepHandler::Instance->LightToggle(true);
  MessageBroker::Publish(EventSubscribeMessages::InstantSleep_Used);
  PlayerProfile::UpdateInstantSleepCount(1);
  MainController::instance->StartSleepWithoutSoundAnimation();
  PotionButton->Hide();
  IsPotionUsed = true;
  // With the light on he has yet to lie down.
  CancelInvoke("ShowPotionEffect");
  Invoke("ShowPotionEffect", IsLightOff() ? 1 : 3, &BedroomScene::ShowPotionEffect);
  EnableSwitches(false);
}

void BedroomScene::ShowPotionEffect() {
  PotionFX->Show();
  SoundManager::instance->PlaySound(SoundClips::TimeSpeed);
  CancelInvoke("SendInstantSleepMessage");
  Invoke("SendInstantSleepMessage", 2.5f, &BedroomScene::SendInstantSleepMessage);
}

void BedroomScene::SendInstantSleepMessage() {
  MessageBus::Instance().SendMessage(
      {.Type = GameMessageType::SLEEP, .IntValue = 100, .GameElementId = ActionItemIds::Sleep});
  IsPotionUsed = false;
}

void BedroomScene::SendInstantSleepDone() { MessageBroker::Publish(Messages::InstantSleepDone); }

void BedroomScene::HandleInstantSleepDone() {
  // If the child has left meanwhile, he is up already.
  if (IsLive()) WakeUp(true);
  SendInstantSleepMessage();
  if (!IsLightOff()) SleepHandler::Instance->LightToggle(false);
  EnableSwitches(true);
}

}  // namespace tollimo
