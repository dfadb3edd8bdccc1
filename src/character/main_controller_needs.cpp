/*
 * Shows what he needs and takes him through sleeping, waking and washing by setting animator flags
 * and triggers. ShowHungryOrSleepy picks one need at a time, and canAnimate, turned on again by a
 * delayed ResetCanAnimate, spaces these showings out. IsSleeping, set on the way to sleep, keeps
 * needs and the burp away until he is up again.
 */
#include <map>

#include "character/main_controller.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/sleep_handler.h"
#include "character/surroundings.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "engine/animation/animator.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

namespace {

using surroundings::IsIn;
using surroundings::PlaySound;

// The levels are fractions with 1 as full. At 0.69 he feels the need, at exactly 0.7 he does not.
constexpr float kNeedyBelow = 0.7f;
constexpr float kCoolDownSeconds = 20;

/// Shows the item at `index` in the thought bubble, and moves the index on. Null for an empty list.
std::shared_ptr<DailyItem> ThinkOfNext(const Models<DailyItem>& items, int& index) {
  const int count = static_cast<int>(items.size());
  if (count == 0) return nullptr;
  // The list can be shorter than at the last call, hence the remainder: index 5 with three items
  // shows item 2, and the index goes on to 0.
  const auto item = items[index % count];
  index = (index + 1) % count;
  PopupManager::Instance->ShowThoughtBubble(item);
  return item;
}

}  // namespace

// One need is shown per call, in a fixed order: with food at 0.6 and hygiene at 0.1 he still asks
// for food. The early returns leave canAnimate alone, so the next call may try again at once.
void MainController::ShowHungryOrSleepy() {
  if (!canAnimate || IsPlayingInstrument || isTalking || isDancing || IsSleeping) return;
  if (IsIn(RoomNames::Bedroom) || IsIn(RoomNames::Wardrobe)) return;
  // Where he is not to be seen, the thought would be nobody's.
  if (!CharacterMesh->ActiveSelf()) return;
  // Cleared even if no level turns out to be low, so the cool-down below also spaces the checks
  // that find nothing.
  canAnimate = false;

  if (FeedHandler::Instance->FeedPercentage < kNeedyBelow) {
    ThinkOfNext(DailyItemManager::LeastUsedFoodItems(), foodItemIndex);
    ShowAnimation(AnimType::Hungry);
  } else if (CleanHandler::Instance->CleanPercentage < kNeedyBelow) {
    const auto item = ThinkOfNext(DailyItemManager::LeastUsedBathItems(), bathItemIndex);
    // Toothpaste has a pose of its own. Without a bath item there is no bubble, and he takes the
    // plain dirty pose.
    ShowAnimation(item && item->Id() == DailyItemTypes::Toothpaste ? AnimType::NeedsBrushing : AnimType::Dirty);
  } else if (SleepHandler::Instance->SleepPercentage < kNeedyBelow) {
    PopupManager::Instance->ShowThoughtBubbleSleep();
    PlaySound("Yawn");
    ShowAnimation(AnimType::Sleepy);
  }
  RestartNeedsCoolDown();
}

bool MainController::IsShowingNeed() const {
  // These are the animator's state names, which differ from AnimType and from the triggers in
  // ShowAnimation: dirt is "FeelingDirty" as a type, "IsDirty" as a trigger and "Dirty" here.
  const std::string pose = animator->State();
  return pose == "Hungry" || pose == "Dirty" || pose == "NeedBrushing" || pose == "Sleepy";
}

void MainController::RestartNeedsCoolDown() {
  // A call still pending from before would end the new cool-down early.
  CancelInvoke("ResetCanAnimate");
  Invoke("ResetCanAnimate", kCoolDownSeconds, &MainController::ResetCanAnimate);
}

// Leaves him silent and showing no needs, with no timer running: ReStartSleepAnimationCheck brings
// both back. CancelShowHungryOrSleepy also drops the timer, but lets him listen.
void MainController::StopSleepyHungryAnimation() {
  StopListeningAndTalking();
  PopupManager::Instance->HideThoughtBubble();
  surroundings::StopSound();
  canAnimate = false;
  CancelInvoke("ResetCanAnimate");
}

void MainController::ReStartSleepAnimationCheck() {
  StartListeningTalking();
  RestartNeedsCoolDown();
}

void MainController::CancelShowHungryOrSleepy() {
  PopupManager::Instance->HideThoughtBubble();
  CancelInvoke("ResetCanAnimate");
  canAnimate = false;
  StartListeningTalking();
}

void MainController::PlayFeedMe() {
  // The words belong to the bubble, so a clip that outlasts it stays silent.
  if (PopupManager::Instance->IsShowingThoughtBubble()) PlaySound("FeedMe");
}

void MainController::PlayStinksSound() {
  if (PopupManager::Instance->IsShowingThoughtBubble()) PlaySound("Ew");
}

void MainController::ShowAnimation(std::string_view type) {
  static const std::map<std::string_view, const char*> kTriggers{{AnimType::Hungry, "IsHungry"},
                                                                 {AnimType::Sleepy, "IsSleepy"},
                                                                 {AnimType::NeedsBrushing, "NeedBrushing"},
                                                                 {AnimType::Dirty, "IsDirty"},
                                                                 {AnimType::Pointing, "IsPointing"}};
  StopListeningAndTalking();
  if (type == AnimType::Pointing) PlaySound("Point");
  // A type that is not in the table only stops his listening and talking.
  if (const auto found = kTriggers.find(type); found != kTriggers.end()) animator->SetTrigger(found->second);
}

void MainController::ShowFeelingFull() {
  if (!IsIn(RoomNames::Kitchen)) return;
  // Asked first, since stopping the listening also ends the talking.
  const bool isBusy = isTalking || IsSleeping;
  StopListeningAndTalking();
  if (isBusy) return;
  animator->SetTrigger("IsFull");
  PlaySound("Burp");
}

void MainController::ShowNoMoreAnimation() {
  animator->SetTrigger("NoMore");
  PlaySound("Full1");
}

void MainController::StartSleepAnimation() {
  StartSleepWithoutSoundAnimation();
  PlaySound("Yawn");
}

// Sleep is a flag and holds until StopSleepAnimation clears it, unlike the triggers, which are set
// once.
void MainController::StartSleepWithoutSoundAnimation() {
  IsSleeping = true;
  StopListeningAndTalking();
  animator->SetBool("Sleep", true);
}

// For when he is to be asleep at once. After StartSleepAnimation, IsAsleep stays false until
// DidFallAsleep.
void MainController::StartAsleepAnimation() {
  IsAsleep = true;
  animator->SetTrigger("IsAsleep");
  StartSleepWithoutSoundAnimation();
}

void MainController::DidFallAsleep() {
  MessageBus::Instance().SendMessage({.Type = GameMessageType::QUICKSLEEP});
  IsAsleep = true;
}

void MainController::StopSleepAnimation() {
  IsSleeping = IsAsleep = false;
  // The flags above are cleared first, so they are right even when there is no animator.
  if (!animator) return;
  animator->ResetTrigger("IsAsleep");
  animator->SetBool("Sleep", false);
}

void MainController::ShowAwakeAnimation(bool value) {
  if (value) animator->SetTrigger("Awake");
  animator->SetBool("IsAwake", value);
}

void MainController::SetEnterBedroomAnimation() {
  StopListeningAndTalking();
  animator->SetTrigger("InBedroom");
  // Only a full level counts as awake: 0.99 clears the flag.
  ShowAwakeAnimation(SleepHandler::Instance->SleepPercentage >= 1);
}

void MainController::SetExitBedroomAnimation() {
  IsSleeping = false;
  animator->SetTrigger("ExitBedroom");
}

void MainController::ShowWashing(bool value) {
  // A repeated false must not reach StartListeningTalking, which would turn listening on though no
  // wash had ended.
  if (value == isWashing) return;
  if (value) {
    StopListeningAndTalking();
  } else {
    StartListeningTalking();
  }
  isWashing = value;
  animator->SetBool("IsWashing", value);
}

}  // namespace tollimo
