#pragma once

#include <string>

#include "content/purchase_status.h"
#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
class Sprite;
class Toggle;
}  // namespace engine

namespace tollimo {

/// The room where Tollimo sleeps. With the light off he nods off and his sleep meter rises, also while the game is
/// closed; the light wakes him. A potion, paid for at each use, fills the meter at once.
class BedroomScene final : public engine::Component {
 public:
  /// The bulb's value is true while the light is off. The lamp always holds the opposite.
  engine::Handle<engine::Toggle> BulbToggle, LampToggle;
  /// Tinted with the light.
  engine::Handle<engine::Sprite> BG, Bed, BedBack, BedPillow, LampSprite;
  /// Shown while the light is on.
  engine::Handle<engine::Object> LightObject;
  engine::Handle<engine::Object> LampSwitchFX, SleepZZFX, StarFX, PotionFX;
  engine::Handle<engine::Button> CloseButton, PotionButton;
  /// The bottle that flies from its shelf to his mouth when the potion is bought.
  engine::Handle<engine::Sprite> PotionBottle;
  /// Their parent is the price tag.
  engine::Handle<engine::Label> PotionCostLabel;
  engine::Handle<engine::Sprite> PotionCostIcon;
  /// Off while a show sets the switches, so that they do not click by themselves.
  bool playSound = false;
  /// A potion has been paid for, and its fill has not been sent yet.
  bool IsPotionUsed = false;

  // The light.
  /// Makes the room and Tollimo follow the bulb's switch.
  void OnToggleButton();
  void OnToggleLamp();
  void LampButtonTapped();
  void BulbButtonTapped();
  /// Sets both switches, silently, from the profile.
  void UpdateUI();
  void AllowSound() { playSound = true; }

  void CloseButtonTapped();
  void SetInBedRoomAnimation();
  void ResetInBedRoomAnimation();

  // The potion, in bedroom_potion.cpp.
  void InstantRefillTapped();
  void InAppPurchaseCallback(PurchaseStatus status, const std::string& error);
  void ShowPotionEffect();
  /// The bottle stands in for the button, and then flies to his mouth.
  void TakePotionDown();
  void GivePotion();
  void SendInstantSleepMessage();
  void SendInstantSleepDone();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnStart() override;
  void OnHide() override;
  void OnPause() override;
  void OnQuit() override;

  bool IsLightOff() const;
  void ShowLight();
  void EnableSwitches(bool value);
  void BeginSleep();
  void WakeUp(bool rested);
  engine::Routine CheckDeepSleep();
  void ShowTutorialPointer();
  void HandleSceneChange();

  void OfferPotion();
  void HandleInstantSleepDone();

  bool _started = false;
};

BedroomScene& BuildBedroom(engine::Object& parent);

}  // namespace tollimo
