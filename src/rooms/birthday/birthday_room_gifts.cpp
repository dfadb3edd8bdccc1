/*
 * Hands out three presents a visit in a loop between ShowBirthdayGifts and ShowGiftInBackground.
 * The first counts a box and lets it fall, a tap on it picks CurrentGiftType, and the background
 * routine then puts the present on the floor and asks for the next box. The count in numGifts ends
 * the loop and also chooses the box's picture and the delay of the present's pulse. WrapGifts must
 * run before a visit's first box, as it clears the counters and pulses of the last one.
 */
#include <utility>

#include "activities/piano/birthday_gift.h"
#include "activities/piano/instrument_manager.h"
#include "character/main_controller.h"
#include "engine/ui/button.h"
#include "framework/util/collections.h"
#include "rooms/birthday/birthday_room.h"
#include "shell/assets/asset_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::Tween;

// Must not exceed the number of BoxSprites, which are looked up by box number with at().
constexpr std::size_t kBoxesPerVisit = 3;

// The exchange returns the old index and stores the next, so a list of three is read at 0, 1, 2
// and 0 again. The list must not be empty, as its size is the divisor.
GiftType TakeNext(const std::vector<GiftType>& gifts, std::size_t& index) {
  return gifts.at(std::exchange(index, (index + 1) % gifts.size()));
}

}  // namespace

// With showLeftGift false the first box is a right one, so a visit takes right 0, left 0 and right
// 1. One gift of each list is left over, and the shuffles decide which.
void BirthdayRoomScene::WrapGifts() {
  EnableBirthdayGiftButtons(false);
  numGifts = rightGiftIndex = leftGiftIndex = 0;
  showLeftGift = false;
  lastGift = GiftType::None;
  LeftGifts = Util::Shuffle(LeftGifts);
  RightGifts = Util::Shuffle(RightGifts);
  BoxSprites = Util::Shuffle(BoxSprites);
  ResetGift();
  Gift->Hide();
  HideGiftButtons();
  BirthdayItems->Show();
  ResetGiftTweens();
}

void BirthdayRoomScene::ResetGift() {
  engine::Object& box = GiftButton->object();
  // An unfinished fall would otherwise pull the box down again from its start at y 1024.
  Tween::DestroyAllOn(box);
  box.MoveTo({0, 1024}).SetScale(1).Show();
  if (GiftOpenFX) GiftOpenFX->Hide();
}

// A full visit calls this four times: after the cutscene and after each of the three presents. The
// last call takes numGifts to 4 and drops nothing. Box 1 gets picture 0 and box 3 gets picture 2,
// so one of the four goes unused.
void BirthdayRoomScene::ShowBirthdayGifts() {
  if (++numGifts > kBoxesPerVisit) return;
  ResetGift();
  GiftButton->SetNormalPicture(BoxSprites.at(numGifts - 1));
  ShowGift(true);
}

void BirthdayRoomScene::ShowGift(bool value) {
  engine::Object& box = GiftButton->object();
  box.SetActive(value);
  if (!value) return;
  SoundManager::instance->PlaySound(SoundClips::GiftAppear);
  Tween::To(box, GiftFallDuration)
      .Position({0, 110, 0})
      .Eased(GiftFallEaseType)
      .OnComplete(this, &BirthdayRoomScene::AnimateGift);
  Tween::To(box, GiftScaleDuration).Scale({1.3f, 1, 1}).PingPong(2);
}

void BirthdayRoomScene::EnableGiftButton(bool value) { GiftButton->SetEnabled(value); }

GiftType BirthdayRoomScene::GetLHSGift() { return TakeNext(LeftGifts, leftGiftIndex); }
GiftType BirthdayRoomScene::GetRHSGift() { return TakeNext(RightGifts, rightGiftIndex); }

void BirthdayRoomScene::GiftButtonTapped() {
  if (IsSceneBusy()) return;
  SoundManager::instance->PlaySound(SoundClips::GiftOpen);
  ShowGift(false);
  if (GiftOpenFX) GiftOpenFX->Show();
  CurrentGiftType = showLeftGift ? GetLHSGift() : GetRHSGift();
  // The ball game may not be downloaded yet, and then the cat stands in. The picture and the
  // present are both looked up from CurrentGiftType, so they still agree.
  if (CurrentGiftType == GiftType::Football && !AssetManager::IsFootballDownloaded()) CurrentGiftType = GiftType::Cat;
  showLeftGift = !showLeftGift;
  ShowGift();
}

void BirthdayRoomScene::ShowGift() {
  // numGifts is the number of the box being opened, so box 2 passes 1 while boxes 1 and 3 pass 0.
  MainController::instance->ShowExcited(numGifts == 0 || numGifts == 2 ? 1 : 0);
  const SpriteDetails picture = BirthdayGift::GetSpriteDetails(CurrentGiftType);
  if (!picture.spriteName.empty()) {
    ShowFrom(picture.atlas, *Gift, picture.spriteName);
    const float scale = CurrentGiftType == GiftType::Football ? 1.5f : 1;
    Gift->SizeToPicture().object().scale = {scale, scale, Gift->object().scale.z};
  }
  Gift->Show();
  StopRoutine("ShowGiftInBackground");
  StartRoutine("ShowGiftInBackground", ShowGiftInBackground());
}

// Takes four seconds from the opening to the next box. Until the last line numGifts still means
// the opened box, so the pulses get delays of 3, 6 and 9 seconds.
engine::Routine BirthdayRoomScene::ShowGiftInBackground() {
  co_await engine::Seconds(3);
  Gift->Hide();
  if (numGifts >= kBoxesPerVisit) {
    EnableBirthdayGiftButtons(true);
    AnimateTable(false);
    CancelInvoke("ScaleGifts");
    // The first run is ten seconds off, so the third pulse, added just below, is in the list by
    // then.
    InvokeRepeating("ScaleGifts", 10, 10, &BirthdayRoomScene::ScaleGifts);
  }
  if (const ButtonRef present = Present(CurrentGiftType)) {
    present->Show();
    present->object().Get<BirthdayGift>()->ShowFX();
    AddTween(present->object(), 3 * static_cast<float>(numGifts));
  }
  co_await engine::Seconds(1);
  ShowBirthdayGifts();
}

// Null when no present has that type, as with GiftType::None at the start of a visit, so callers
// test the result.
engine::Handle<engine::Button> BirthdayRoomScene::Present(GiftType type) const {
  for (const ButtonRef& present : Presents()) {
    if (present->object().Get<BirthdayGift>()->type == type) return present;
  }
  return nullptr;
}

void BirthdayRoomScene::EnableBirthdayGiftButtons(bool value) {
  for (const ButtonRef& present : Presents()) present->SetEnabled(value);
}

void BirthdayRoomScene::HideGiftButtons() {
  for (const ButtonRef& present : Presents()) present->Hide();
}

void BirthdayRoomScene::HideAllGifts() { BirthdayItems->Hide(); }

// ShowOtherGifts reads the old lastGift and so must run first. After Dog, a tap on Cat brings back
// Dog and then remembers Cat.
void BirthdayRoomScene::HandleGiftTap(GiftType type) {
  ShowOtherGifts();
  lastGift = type;
}

void BirthdayRoomScene::ShowOtherGifts() {
  const ButtonRef animal = Present(lastGift);
  if (animal && lastGift != GiftType::Football) animal->Show();
}

void BirthdayRoomScene::OnSongFinished() {
  if (!ActiveInHierarchy()) return;
  InstrumentManager::Instance->StopDecalAnimation();
  MainController::instance->ChangeScene();
  ShowOtherGifts();
}

void BirthdayRoomScene::AddTween(engine::Object& present, float delay) {
  // Keep holds on to the pulse after it has run, as ScaleGifts restarts it every ten seconds.
  GiftTweenList.push_back(Tween::To(present, 0.5f).Scale(1.3f).PingPong(2).Delay(delay).Keep());
}

void BirthdayRoomScene::ScaleGifts() {
  for (const Tween& pulse : GiftTweenList) pulse.Restart();
}

void BirthdayRoomScene::ResetGiftTweens() {
  // The list is emptied in the same step, so that ScaleGifts finds no destroyed pulse to restart.
  for (const Tween& pulse : std::exchange(GiftTweenList, {})) pulse.Destroy();
  // A pulse that was cut short has left its present swollen.
  for (const ButtonRef& present : Presents()) present->object().SetScale(1);
}

}  // namespace tollimo
