/*
 * Offers the sleep potion, takes payment for it and plays it out on timers. A successful purchase
 * sets IsPotionUsed and schedules the bottle's flight and the effect, and the effect schedules the
 * message that fills the meter. Sending that message clears the flag; if the room is hidden or the
 * game quits first, OnHide or OnQuit finds the flag set and sends it early. HandleInstantSleepDone
 * ends the sleep and unlocks the switches.
 */
#include "character/main_controller.h"
#include "character/needs/sleep_handler.h"
#include "content/daily_item.h"
#include "content/game_element.h"
#include "content/item_ids.h"
#include "content/rules/bubble_config.h"
#include "content/store.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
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

constexpr float kPotionFlight = 0.9f;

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
  // A missing potion has price 0 here, so this return also keeps the lines below from using a null
  // pointer.
  if (price <= 0) return;
  PotionCostLabel->SetText(std::to_string(price));
  PotionCostIcon->SetPicture(potion->CurrencyImage());
}

void BedroomScene::InstantRefillTapped() {
  const auto potion = Potion();
  if (!potion) return;
  if (potion->CanPurchase()) {
    // The purchase gives its result at once, so the callback is called directly.
    return InAppPurchaseCallback(Store::PurchasePower(potion) ? PurchaseStatus::Success : PurchaseStatus::Failure, "");
  }
  const bool requiresLadoos = potion->CurrencyTypeStr() == GameElementCurrencyType::Ladoo;
  // The popup may outlast the room, so the retry holds a handle and checks it. It starts again
  // from the top, which tests the price against the balance once more.
  const auto retry = [room = engine::Handle<BedroomScene>(this)](bool completed, PurchaseStatus status) {
    if (completed && status == PurchaseStatus::Success && room && room->IsLive()) room->InstantRefillTapped();
  };
  PopupManager::Instance->ShowPurchasePopup(requiresLadoos, potion->CurrencyValue(), retry);
}

void BedroomScene::InAppPurchaseCallback(PurchaseStatus status, const std::string&) {
  PopupManager::Instance->HideLoading();
  if (status != PurchaseStatus::Success) return;
  // The meter is told that it is dark although the lamp is lit, so that he can rest.
  // HandleInstantSleepDone takes this back.
  if (!IsLightOff()) SleepHandler::Instance->LightToggle(true);
  MessageBroker::Publish(EventSubscribeMessages::InstantSleep_Used);
  PlayerProfile::UpdateInstantSleepCount(1);
  MainController::instance->StartSleepWithoutSoundAnimation();
  PotionButton->Hide();
  IsPotionUsed = true;
  // With the light on he has yet to lie down. The bottle reaches his lips as the potion works.
  const float effect = IsLightOff() ? 1 : 3;
  CancelInvoke("ShowPotionEffect");
  Invoke("ShowPotionEffect", effect, &BedroomScene::ShowPotionEffect);
  TakePotionDown();
  CancelInvoke("GivePotion");
  // The flight starts early enough to end with the effect: after 0.1 seconds with the light off,
  // or 2.1 with it on.
  Invoke("GivePotion", effect - kPotionFlight, &BedroomScene::GivePotion);
  EnableSwitches(false);
}

void BedroomScene::TakePotionDown() {
  engine::Sprite& bottle = *PotionBottle;
  engine::Tween::DestroyAllOn(bottle.object());
  bottle.SetPicture(PotionButton->sprite->Picture());
  bottle.size = PotionButton->sprite->size;
  // The button and the bottle may have different parents, so the place is carried over in screen
  // coordinates. The last flight left the bottle tilted and shrunk to nothing, hence the reset of
  // scale and angle.
  bottle.object().MoveTo(bottle.object().Parent()->ScreenToLocal(PotionButton->object().ScreenPoint())).SetScale(1);
  bottle.object().angles.z = 0;
  bottle.Show();
}

void BedroomScene::GivePotion() {
  engine::Sprite& bottle = *PotionBottle;
  const engine::Vec2 from(bottle.object().position);
  engine::Tween::DestroyAllOn(bottle.object());
  // It follows his mouth, which sinks into the pillow meanwhile, and tips up as it arrives.
  const engine::Handle<engine::Object> flying = bottle.object();
  engine::Tween::To(bottle.object(), kPotionFlight)
      .Each([flying, from](float done) {
        // Either object can go away during the flight, so each step checks both.
        if (!flying || !MainController::instance) return;
        const engine::Vec2 mouth =
            flying->Parent()->ScreenToLocal(MainController::instance->MouthOnScreen()) + engine::Vec2(34, -10);
        // The sine bends the straight path into an arc: it adds 0 at the start, 120 halfway and
        // about 0 at the mouth. Halfway the tilt is 35 and the scale 0.85.
        flying->MoveTo(glm::mix(from, mouth, done) + engine::Vec2(0, 120 * std::sin(done * 3.1416f)));
        flying->angles.z = 70 * done;
        flying->SetScale(1 - 0.3f * done);
      })
      .Eased(engine::Ease::InOut)
      .OnComplete(this, [this] {
        SoundManager::instance->PlaySound("Gulp");
        // The bottle rests for 0.25 seconds and then shrinks for 0.35, so it is hidden 0.6 seconds
        // after the gulp.
        engine::Tween::To(PotionBottle->object(), 0.35f).Scale(0.f).Delay(0.25f).OnComplete(this, [this] {
          PotionBottle->Hide();
        });
      });
}

void BedroomScene::ShowPotionEffect() {
  PotionFX->Show();
  SoundManager::instance->PlaySound(SoundClips::TimeSpeed);
  CancelInvoke("SendInstantSleepMessage");
  // The effect plays for 2.5 seconds before the meter fills. With the light off, that is 3.5
  // seconds after the purchase.
  Invoke("SendInstantSleepMessage", 2.5f, &BedroomScene::SendInstantSleepMessage);
}

void BedroomScene::SendInstantSleepMessage() {
  MessageBus::Instance().SendMessage(
      {.Type = GameMessageType::SLEEP, .IntValue = 100, .GameElementId = ActionItemIds::Sleep});
  // Once this is cleared, OnHide and OnQuit do not send the same fill again.
  IsPotionUsed = false;
}

void BedroomScene::SendInstantSleepDone() { MessageBroker::Publish(Messages::InstantSleepDone); }

void BedroomScene::HandleInstantSleepDone() {
  // If the child has left meanwhile, he is up already.
  if (IsLive()) WakeUp(true);
  SendInstantSleepMessage();
  // With the light on, this ends the pretended darkness from the purchase. With it off, the meter
  // was told the truth and is left alone.
  if (!IsLightOff()) SleepHandler::Instance->LightToggle(false);
  EnableSwitches(true);
}

}  // namespace tollimo
