// The reward button with its mystery box and punch box, the special offer's clock, and the other buttons that give.

#include <map>

#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/special_offer.h"
#include "content/spin_rewards.h"
#include "engine/animation/animator.h"
#include "engine/render/label.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/game_messages.h"
#include "framework/util/callback_guard.h"
#include "framework/util/text.h"
#include "framework/util/util.h"
#include "platform/device.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_clips.h"
#include "ui/counters/countdown.h"
#include "ui/mystery_box/mystery_box.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/special_offer/offer_expiry.h"
#include "ui/special_offer/package_offer_template.h"

namespace tollimo {
namespace {

using Room = RoomNames;

/// Once every offer has run out, none starts for this long.
constexpr int kOfferRestSeconds = 8 * 3600;
/// Canvas units for one unit of `BoxPosAmount`.
constexpr float kShakeUnit = 100;
constexpr int kGoldenBatteryReward = 1;

// Whole seconds decide: with less than one left, the box already counts as free.
bool IsBoxWaiting() { return mystery_box::SecondsUntilFree() >= 1; }

// Waits until the device is online and then hides the button. It keeps a plain pointer to the
// manager across the wait, so it must not outlive it.
engine::Routine CheckIfInternetOn(GameSceneManager* shell) {
  co_await engine::Until([] { return platform::Device::Current().IsOnline(); });
  shell->DownloadButton->Hide();
}

}  // namespace

// Shows the button in the default and travel rooms and decides which box is on it. While the free
// box is waited for, the punch box takes a turn after maxBoxCnt showings: with 3, the count goes
// 1, 2, 3 with the mystery box, and the fourth call shows the punch box and returns it to 0.
void GameSceneManager::ShowRewardButton() {
  if (PlayerProfile::ShouldShowTutorial()) return RewardButton->Hide();
  RewardButton->SetActive(CurrentRoom == Room::Default || CurrentRoom == Room::Travel);

  bool punchBox = false;
  if (CurrentRoom == Room::Default && IsBoxWaiting()) {
    // Without the clip the count goes on rising, so the punch box appears on the first such call
    // after the download.
    punchBox = boxShwCnt >= maxBoxCnt && AssetManager::IsPunchBoxClipDownloaded();
    boxShwCnt = punchBox ? 0 : boxShwCnt + 1;
  }
  Punchbox->SetActive(punchBox);
  // Exactly one of the two boxes is active. The mystery box is switched through its parent, so
  // what surrounds it goes too.
  Mysterybox->object().Parent()->SetActive(!punchBox);
}

void GameSceneManager::SetMysteryboxSkin() {
  // A hidden button needs no picture, so call this after ShowRewardButton has decided whether it
  // shows.
  if (!RewardButton->ActiveSelf()) return;
  const char* type = CurrentRoom == Room::Default ? SpinConfigTypes::Free : SpinConfigTypes::Silver;
  Mysterybox->SetPicture(AssetManager::instance->GetBoxMaterialForSpinType(type));
}

void GameSceneManager::CheckFreeMysteryBox() {
  if (PlayerProfile::ShouldShowTutorial() || IsBoxWaiting()) return;
  PlayerProfile::SetShouldShowReward(true);
  // A time of 0 means that no wait was started, and the button is then refreshed in whatever room
  // the player is; otherwise only the default room does so.
  if (PlayerProfile::MysteryBoxTime() == 0 || CurrentRoom == Room::Default) ShowRewardButton();
}

void GameSceneManager::RewardButtonTapped() {
  if (isPlayingList) return;
  if (CurrentRoom == Room::Travel) RewardButton->Hide();
  PlayerProfile::SetShouldShowReward(false);
  // The selection opens outside the default room or when the box is free. Only a box still waited
  // for in the default room reaches the punch box or the timer below.
  if (CurrentRoom != Room::Default || !IsBoxWaiting())
    return PopupManager::Instance->ShowMysteryBoxSelection(mystery_box::TypeForRoom());
  if (CanShowPunchBox()) return PunchBoxTapped();
  PlaySoundFX(SoundClips::MysteryBoxTap);
  PopupManager::Instance->ShowMysteryBoxTimerPanel();
}

// Clears the waiting time and goes straight to the silver selection, without the checks that
// RewardButtonTapped makes.
void GameSceneManager::TapOnBox() {
  PlayerProfile::SetMysteryBoxTime(0);
  if (CurrentRoom == Room::Travel) RewardButton->Hide();
  PlayerProfile::SetShouldShowReward(false);
  PlaySoundFX(SoundClips::MysteryBoxTap);
  PopupManager::Instance->ShowMysteryBoxSelection(SpinConfigTypes::Silver);
}

void GameSceneManager::PunchBoxTapped() {
  CutSceneManager& scenes = *CutSceneManager::instance;
  const auto item = DailyItemManager::GetDailyItem(DailyItemTypes::PunchBox);
  // All conditions come before payment, so that a tap which cannot start the scene costs nothing.
  // CanShowPunchBox is asked again because this can be called without passing through
  // RewardButtonTapped.
  if (scenes.IsPlaying() || !scenes.CanPlayCutScene || !CanShowPunchBox() || !item) return;
  if (!PayEnergy(item->Energy(), item->Name() + "Tap")) return;

  // Disabled only after payment succeeded, and it stays so until ResetPunchBox; a second tap
  // during the scene would otherwise be taken.
  RewardButton->SetEnabled(false);
  PlayerProfile::UpdatePunchBoxCount(1);
  PunchboxAnimatorRef->SetEnabled(true);
  PunchboxAnimatorRef->Play("Tollimo_Play_Ball");
  MessageBroker::Publish(EventSubscribeMessages::Punchbox_Tap);
  ShakePunchBox();
  scenes.PlayCutScene(CutSceneType::Punchbox);
}

void GameSceneManager::ShakePunchBox() {
  // A shake that began in the middle of another would leave the box askew.
  _punchBoxShake.Complete();
  // The amount is scaled to the canvas: a BoxPosAmount of 0.1 moves the box by 10 units. The
  // handle is kept so that the next shake can complete this one first.
  _punchBoxShake =
      engine::Tween::To(*Punchbox, BoxShakeSpeed).ShakeAngles(BoxRotateAmount).ShakePosition(BoxPosAmount * kShakeUnit);
}

void GameSceneManager::ResetPunchBox() { RewardButton->SetEnabled(true); }

// Starts, shows or ends the clock of the current offer, or begins the rest between offers. Without
// an offer, the rest begins only if some were seen, and clearing them keeps later calls from
// restarting it.
void GameSceneManager::CheckForSpecialOffers() {
  SpecialsOffersButton->Hide();
  const auto now = Util::CurrentUTCTimestamp();
  const auto offer = SpecialOfferManager::CurrentOffer();
  if (!offer) {
    if (!PlayerProfile::HasSeenOffers()) return;
    PlayerProfile::SetLastOfferTime(static_cast<int>(now));
    return PlayerProfile::ClearSeenOffers();
  }
  // A stored time of 0 means no rest. Otherwise 8 hours, 28800 seconds, must pass: a rest begun at
  // 1000 still holds at 20000, after 19000 seconds.
  if (const int rested = PlayerProfile::LastOfferTime(); rested >= 1 && now - rested < kOfferRestSeconds) return;

  SpecialsOffersTimerLabel->Show();
  // Read before the clock is started, as starting it makes the record whose absence is tested
  // here.
  const bool isNew = !offer_expiry::IsRecorded(offer->Id());
  if (isNew) {
    Util::Log("No expiry record for the offer " + offer->Id());
    offer_expiry::Start(offer->Id(), offer->TimeLeftInSeconds());
  }
  const auto left = offer_expiry::SecondsLeft(offer->Id());
  // The result may be empty, and an empty optional compares as not greater than 0. The second
  // branch therefore tests it separately, and ends an offer only if its record existed before this
  // call.
  if (left > 0) {
    ShowTimeLeft(*left, *SpecialsOffersTimerLabel);
    PlayerProfile::SetLastOfferTime(0);
  } else if (left && !isNew) {
    offer_expiry::End(offer->Id());
  }
}

void GameSceneManager::ShowTimeLeft(std::int64_t timeLeft, engine::Label& timerLabel) {
  // A time of 0 or less hides the label and leaves its old text, so no negative countdown is
  // written.
  timerLabel.SetActive(timeLeft > 0);
  if (timeLeft > 0) timerLabel.SetText(CountdownText(timeLeft));
}

void GameSceneManager::SpecialOffersButtonTapped() {
  const auto offer = SpecialOfferManager::CurrentOffer();
  if (!offer) return;
  MessageBroker::Publish(Messages::HomeOfferTap, {{"OFFER", offer->Id()}, {"VIA", "LivingRoom"}});
  // The popup receives its offer before it is shown, so that it does not open with an earlier one.
  PackagePopup->Get<PackageOfferTemplate>()->SetItem(offer);
  ShowWhole(*PackagePopup);
}

void GameSceneManager::CoinStoreButtonTapped() {
  MessageBroker::Publish(Messages::HomeCoinStoreTap, "VIA", ViaRoom());
  ShowWhole(*CoinStorePanel);
}

void GameSceneManager::FreeGiftButtonTapped() {
  const auto shared = [this](bool success) {
    if (!success) return;
    FreeGiftButton->Hide();
    PlayerProfile::SetHasGoldenBattery(true);
    // Adds just what is missing: with 35 of 100 this gives 65, and a full meter gains 0. It
    // happens only after a successful share.
    PlayerProfile::UpdateEnergy(PlayerProfile::MaxEnergy() - PlayerProfile::Energy());
  };
  PopupManager::Instance->ShowSharePanel(CallbackGuard::VerifyCallback(this, shared), kGoldenBatteryReward,
                                         GameMessages::SHARE_MESSAGE_BATTERY());
}

void GameSceneManager::ShowGiftPanel() { ShowWhole(*FreeGiftPanel); }

void GameSceneManager::ShowRateUs() {
  if (!PlayerProfile::IsAppRated()) PopupManager::Instance->ShowRateUs();
}

void GameSceneManager::ShowDownloadButton() {
  static const std::map<Room, engine::Vec2> kPlaces = {{Room::Wardrobe, {18, 0}},   {Room::MusicRoom, {18, 0}},
                                                       {Room::Nursery, {18, 0}},    {Room::Kitchen, {19, -90}},
                                                       {Room::Washroom, {19, -90}}, {Room::Default, {18, -380}}};
  // The button needs all three: the tutorial over, the device offline and the room's assets not
  // downloaded.
  const bool isNeeded = !PlayerProfile::ShouldShowTutorial() && !platform::Device::Current().IsOnline() &&
                        !AssetManager::IsAssetDownloadedForRoom(CurrentRoom);
  DownloadButton->SetActive(isNeeded);
  // Rooms without an entry leave the button where the last listed room put it.
  if (kPlaces.contains(CurrentRoom)) DownloadButton->object().MoveTo(kPlaces.at(CurrentRoom));
  // The earlier wait is stopped first, so that at most one runs, and none is left over when the
  // button is no longer needed.
  StopRoutine("CheckIfInternetOn");
  if (isNeeded) StartRoutine("CheckIfInternetOn", CheckIfInternetOn(this));
}

void GameSceneManager::DownloadButtonTapped() {
  struct Hint {
    const char *ending, *picture;
  };
  static const std::map<Room, Hint> kHints = {
      {Room::Kitchen, {" to download more food items", "CakeSlice"}},
      {Room::Washroom, {"\nto download more washroom items", "Bathroom_Soap icon"}},
      {Room::Wardrobe, {" to download more themes", ""}},
      {Room::MusicRoom, {" to download more instruments", "BGXylophone"}},
      {Room::Nursery, {"\nto download more nursery rhymes", "sheepIcon"}}};
  // Other rooms get the hint about toys. The endings bring their own space or line break, so the
  // kitchen reads "Check your internet connection to download more food items"; a new ending must
  // begin with one as well.
  const Hint hint =
      kHints.contains(CurrentRoom) ? kHints.at(CurrentRoom) : Hint{" to download more toys", "Football icon"};
  PopupManager::Instance->ShowDownloadPopup("Alert", std::string("Check your internet connection") + hint.ending,
                                            GameMessages::Ok(), "NoInternetIcon", hint.picture, {});
}

}  // namespace tollimo
