/*
 * Picks the next thought for the bubble by trying the configured categories from the player's
 * saved place until one yields a suggestion. A timer sets canAnimate, OnFrame waits for a good
 * moment, Walk asks Apply for a category's outcome, and the interval that Walk leaves behind times
 * the next round. The saved place and numShown carry over between walks, so a category can keep
 * its turn for several of them. The choices draw on the need meters, the session's usage records
 * and what has been downloaded.
 */
#include "character/suggestions/thought_bubble_handler.h"

#include <algorithm>

#include "character/main_controller.h"
#include "character/needs/clean_handler.h"
#include "character/needs/feed_handler.h"
#include "character/needs/sleep_handler.h"
#include "character/surroundings.h"
#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/item_ids.h"
#include "content/outfit.h"
#include "content/rules/bubble_config.h"
#include "content/travel_location.h"
#include "profile/player_profile.h"
#include "profile/session_manager.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/launch/game_initializer.h"
#include "ui/mystery_box/mystery_box.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {

namespace {

constexpr int kVideoOfferSeconds = 60;
constexpr int kMostPunchBoxPlays = 2;

const SessionManager& Session() { return *GameInitializer::Instance->m_SessionManager; }

bool IsGoodMoment() {
  const GameSceneManager& scene = *GameSceneManager::Instance;
  if (MainController::instance->isDancing || MainController::instance->isTalking) return false;
  // The end of that pose would take the new thought with it.
  if (MainController::instance->IsShowingNeed()) return false;
  if (scene.isPlayingVideo || scene.isPlayingList || PlayerProfile::ShouldShowTutorial()) return false;
  return scene.CurrentRoom == RoomNames::Default || scene.CurrentRoom == RoomNames::Kitchen ||
         scene.CurrentRoom == RoomNames::Washroom || scene.CurrentRoom == RoomNames::Travel;
}

bool IsRhymeDownloaded(const std::string& id) {
  if (id == DailyItemTypes::NurseryItsy || id == DailyItemTypes::NurseryBaBa) {
    return AssetManager::IsNurseryClipsDownloaded();
  }
  // Ids compare as text, so a lesson is whatever sorts between these two. An id that is neither a
  // lesson nor one of the clips above needs no download.
  const bool isLesson = id >= DailyItemTypes::Learn123Eng && id <= DailyItemTypes::Learn123Italian;
  return !isLesson || AssetManager::IsLearnDownloaded();
}

std::string LeastUsedToy() {
  const GameSceneManager& scene = *GameSceneManager::Instance;
  // The punch box drops out of the choice once its count reaches 2.
  const bool withPunchBox = scene.CanShowPunchBox() && PlayerProfile::PunchboxCount() < kMostPunchBoxPlays;
  return Session().GetLeastUsedToy(PlayerProfile::Energy(), PlayerProfile::CurrentThemeId(), scene.CanShowFootball(),
                                   scene.CanShowWhistle(), withPunchBox);
}

/// The dance, game, rhyme, tune or toy that the child has used least and has the energy for, or null.
std::shared_ptr<DailyItem> FindAmusement(const std::string& type) {
  const bool isToy = type == CategoryTypes::Toy;
  const std::string id = isToy ? LeastUsedToy() : Session().GetLeastUsedItemForEnergy(type, PlayerProfile::Energy());
  // A pick that is not downloaded gives null, which PointAt turns into false, and so leads to
  // Fallback.
  if (isToy && !AssetManager::IsFeatureDownloaded(id)) return nullptr;
  if (type == CategoryTypes::Rhyme && !IsRhymeDownloaded(id)) return nullptr;
  if (type == CategoryTypes::Music && !AssetManager::IsMusicDownloaded()) return nullptr;
  return DailyItemManager::GetDailyItem(id);
}

/// False if there is nothing to point at.
template <class Thing>
bool PointAt(const std::shared_ptr<Thing>& thing) {
  if (!thing) return false;
  // The pose starts before the popup manager answers, so it also plays when the bubble is then
  // refused.
  MainController::instance->ShowAnimation(AnimType::Pointing);
  return PopupManager::Instance->ShowThoughtBubble(thing);
}

bool PointAtCandidate(const BubbleCategory& category) {
  const std::string type = category.Type();
  if (type == CategoryTypes::Travel) {
    const std::string id = Session().GetLeastTravelledLocation(type, PlayerProfile::Coins());
    return PointAt(TravelLocationManager::GetTravelLocation(id));
  }
  if (type == CategoryTypes::Theme) {
    const auto theme = GameThemeManager::GetGameTheme(Session().GetUnPurchasedTheme(category.Items()).value_or(""));
    // A missing theme and one that is not downloaded both answer false before the pose starts.
    return theme && AssetManager::IsFeatureDownloaded(theme->ShortName()) && PointAt(theme);
  }
  if (type == CategoryTypes::Costume) {
    return PointAt(WardRobeManager::GetOutfitById(Session().GetUnPurchasedOutfit(category.Items()).value_or("")));
  }
  return PointAt(FindAmusement(type));
}

}  // namespace

void ThoughtBubbleHandler::OnCreate() {
  // A second copy leaves the first in place and is not made persistent here.
  if (instance) return;
  instance = this;
  object().persistent = true;
}

void ThoughtBubbleHandler::OnStart() {
  AllCategories = BubbleConfigManager::AllCategories();
  SuggestionTimeInterval = static_cast<float>(BubbleConfigManager::DisplayTime());
  if (AllCategories.empty()) return;
  lastCategory = AllCategories.back()->Sort();
  // A place beyond the list, left by a longer document, would end every walk before it began.
  const int place = PlayerProfile::CurrentCategory();
  if (place < 1 || place > std::ssize(AllCategories)) PlayerProfile::SetCurrentCategory(AllCategories.front()->Sort());
}

void ThoughtBubbleHandler::OnFrame() {
  // The flag stays set until the moment is good, so the walk runs on the first suitable frame.
  if (!canAnimate || !IsGoodMoment()) return;
  canAnimate = false;
  Walk();
  ReStartSuggestions();
}

void ThoughtBubbleHandler::StopSuggestions() {
  PopupManager::Instance->HideThoughtBubble();
  surroundings::StopSound();
  // Both the permission and the timer that would give it again have to go.
  canAnimate = false;
  CancelInvoke("ResetCanAnimate");
}

void ThoughtBubbleHandler::ReStartSuggestions() {
  CancelInvoke("ResetCanAnimate");
  Invoke("ResetCanAnimate", SuggestionTimeInterval, &ThoughtBubbleHandler::ResetCanAnimate);
}

void ThoughtBubbleHandler::Walk() {
  const int count = static_cast<int>(AllCategories.size());
  const auto displayTime = static_cast<float>(BubbleConfigManager::DisplayTime());
  for (int place = std::max(PlayerProfile::CurrentCategory(), 1); place <= count; ++place) {
    // The saved place is a Sort number but serves here as a position counted from 1, so Sort must
    // run 1, 2, 3 in list order: place 3 reads AllCategories[2].
    const BubbleCategory& category = *AllCategories[place - 1];
    const bool isLast = category.Sort() == lastCategory;
    const Outcome outcome = Apply(category);
    // Shown does not move the place on, so a category before the last is asked again next time. A
    // skipped last category also ends the walk here, which lets the place wrap to 1.
    if (outcome == Outcome::Shown || (outcome == Outcome::Skip && isLast)) {
      // With a wait of 10 and a display time of 20, the next walk is allowed after 20 seconds.
      SuggestionTimeInterval = static_cast<float>(BubbleConfigManager::WaitTime()) + displayTime * 0.5f;
      if (isLast && PlayerProfile::CurrentCategory() == lastCategory) PlayerProfile::SetCurrentCategory(1);
      return;
    }
    numShown = 0;
    // As place counts from 1, AllCategories[place] is the category after the present one. If the
    // last one answers Next, the place stays on it and the next walk begins there.
    PlayerProfile::SetCurrentCategory(place < count ? AllCategories[place]->Sort() : lastCategory);
    SuggestionTimeInterval = displayTime;
  }
}

ThoughtBubbleHandler::Outcome ThoughtBubbleHandler::Apply(const BubbleCategory& category) {
  using namespace CategoryTypes;
  const std::string type = category.Type();
  if (type == Clean) return SuggestCare(category, CleanHandler::Instance->CleanPercentage);
  if (type == Eat) return SuggestCare(category, FeedHandler::Instance->FeedPercentage);
  if (type == Sleep) return SuggestSleep(category);
  for (const char* pastime : {Dance, Play, Rhyme, Music, Toy, Travel, CategoryTypes::Theme, Costume}) {
    if (type == pastime) return SuggestPastime(category);
  }
  return Outcome::Skip;
}

ThoughtBubbleHandler::Outcome ThoughtBubbleHandler::SuggestCare(const BubbleCategory& category, float meter) {
  // The meter runs from 0 to 1, so Percent() is compared on that scale: against 0.5, a meter of
  // 0.5 skips and one of 0.49 goes on.
  if (meter >= category.Percent()) return Outcome::Skip;
  const std::string id = Session().GetLeastUsedItemForCoins(category.Type(), PlayerProfile::Coins());
  const auto item = DailyItemManager::GetDailyItem(id);
  // This comes before the count check, so a fallback can appear even when the category's count is
  // used up.
  if (!item || !AssetManager::IsFeatureDownloaded(DailyUseItemScript::AssetFeature(id))) return Fallback();
  if (IsCountReached(category)) return Outcome::Next;

  const char* whenDirty = id == DailyItemTypes::Toothpaste ? AnimType::NeedsBrushing : AnimType::Dirty;
  MainController::instance->ShowAnimation(category.Type() == CategoryTypes::Eat ? AnimType::Hungry : whenDirty);
  // One whose picture has not come yet is passed over for now, as one not bought is.
  if (!PopupManager::Instance->ShowThoughtBubble(item)) return Fallback();
  ++numShown;
  return Outcome::Shown;
}

ThoughtBubbleHandler::Outcome ThoughtBubbleHandler::SuggestSleep(const BubbleCategory& category) {
  if (SleepHandler::Instance->SleepPercentage >= category.Percent()) return Outcome::Skip;
  // Sleep has no item to look up or download, so it does not turn to Fallback as the other needs
  // do.
  if (IsCountReached(category)) return Outcome::Next;
  PopupManager::Instance->ShowThoughtBubbleSleep();
  surroundings::PlaySound("Yawn");
  MainController::instance->ShowAnimation(AnimType::Sleepy);
  ++numShown;
  return Outcome::Shown;
}

ThoughtBubbleHandler::Outcome ThoughtBubbleHandler::SuggestPastime(const BubbleCategory& category) {
  // Skip and not Next: for the last category, Skip ends the walk and lets the place wrap, where
  // Next would keep it on the last.
  if (IsCountReached(category)) return Outcome::Skip;
  if (category.Type() == CategoryTypes::Travel && !AssetManager::TravelLocationsDownloaded()) return Outcome::Skip;
  if (!PointAtCandidate(category)) return Fallback();
  ++numShown;
  return Outcome::Shown;
}

ThoughtBubbleHandler::Outcome ThoughtBubbleHandler::Fallback() {
  // A free mystery box comes first, then a video if one is ready and 60 seconds have passed since
  // the last. Neither raises numShown, so they use up none of the category's turns.
  if (mystery_box::SecondsUntilFree() < 1) {
    PopupManager::Instance->ShowThoughtBubbleMyb();
  } else if (Session().HasTimePassedSinceLastVideo(kVideoOfferSeconds) && video_offer::IsReady()) {
    PopupManager::Instance->ShowThoughtBubbleVideo(false);
  } else {
    return Outcome::Next;
  }
  MainController::instance->ShowAnimation(AnimType::Pointing);
  return Outcome::Shown;
}

bool ThoughtBubbleHandler::IsCountReached(const BubbleCategory& category) const {
  // With a ShowCount of 2, a numShown of 0 or 1 passes and 2 is refused.
  return numShown >= category.ShowCount();
}

}  // namespace tollimo
