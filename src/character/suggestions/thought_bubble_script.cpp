/*
 * Shows one thought at a time and carries out what a tap on it asks for. The Show functions note
 * what the thought is about and hand a picture to Grow, which either refuses because the picture
 * is not loaded or grows the circle, then the bubble, and ends in Reveal with its timer. When the
 * time is up both shrink and CloseBubble hides them; a tap instead goes through ItemClicked, which
 * changes room, acts on the thought and closes. The field type decides the room and the action,
 * while Item, itemId and cType hold the details.
 */
#include "character/suggestions/thought_bubble_script.h"

#include <map>
#include <set>

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/game_theme.h"
#include "content/item_ids.h"
#include "content/outfit.h"
#include "content/rules/bubble_config.h"
#include "content/rules/ftue_steps.h"
#include "content/travel_location.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/arrivals.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/fixed_text.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {

namespace {

using engine::Tween;

// These are the kinds of thought that type can hold; RoomOfTap and ItemClicked compare against
// them, so a new kind needs a branch in both.
constexpr char kItem[] = "item", kTheme[] = "theme", kOutfit[] = "character", kTravel[] = "travel";
constexpr char kMysteryBox[] = "MYB", kVideo[] = "VID";
constexpr char kCoins[] = "coins";
constexpr int kCoinsForVideo = 500;

/// A dance is pictured by the living room's music player, as the theme dresses it.
bool DancesToTheSpeaker() { return PlayerProfile::CurrentThemeId() == GameThemeType::HoliTheme; }
std::string DancePicture() { return DancesToTheSpeaker() ? "Speaker" : MusicPlayerPicture(); }

/// The registry's atlas that a daily item's picture is taken from.
ThoughtBubbleScript::Atlas AtlasOfItem(const DailyItem& item) {
  const std::string type = item.ItemType();
  if (type == ItemTypes::Food || type == ItemTypes::Bath) return &AssetManager::ItemAtlas;
  if (type == ItemTypes::Nursery || type == ItemTypes::Learn) return &AssetManager::BathroomAtlas;
  if (type == ItemTypes::Dance)
    return DancesToTheSpeaker() ? &AssetManager::TextureAtlas : &AssetManager::InstrumentAtlas;
  if (type == ItemTypes::Music) return &AssetManager::InstrumentAtlas;
  using namespace DailyItemTypes;
  // What is left is told apart by id, because these few have their pictures in another atlas than
  // the rest.
  static const std::set<std::string> kWithTheInstruments{TNT, PunchBox, WhistleBomb, Rain, Birthday, FootballGame};
  return kWithTheInstruments.contains(item.Id()) ? &AssetManager::InstrumentAtlas : &AssetManager::CommonAtlas;
}

void ReportTap(const std::string& what) {
  MessageBroker::Publish(EventSubscribeMessages::ThoughtBubble_Tap, "ITEM", what);
}

}  // namespace

void ThoughtBubbleScript::OnCreate() {
  btn = object().Get<engine::Button>();
  btn->OnClick.Add(this, &ThoughtBubbleScript::ItemClicked);
}

void ThoughtBubbleScript::OnHide() {
  // A bubble that is going with its scene has nothing left to reset.
  if (!Circle || !Bubble) return;
  // Stopped first, or a tween still running could scale the pieces up again after the reset.
  StopGrowing();
  Circle->SetScale(0);
  Bubble->SetScale(0);
}

bool ThoughtBubbleScript::Show(const std::shared_ptr<DailyItem>& item) {
  // Nothing to show counts as success and leaves the bubble untouched; false means only that the
  // picture is not loaded.
  if (!item) return true;
  Item = item;
  cType = item->CurrencyTypeStr();
  const auto element = item->ItemGameElement();
  return Grow(element ? element->Type() : "", AtlasOfItem(*item),
              item->ItemType() == ItemTypes::Dance ? DancePicture() : item->Image(),
              item->ItemType() == ItemTypes::Food);
}

bool ThoughtBubbleScript::Show(const std::shared_ptr<GameTheme>& theme) {
  return !theme || GrowFor(*theme, kTheme, &AssetManager::BathroomAtlas, theme->ThumbImage());
}

bool ThoughtBubbleScript::Show(const std::shared_ptr<Outfit>& outfit) {
  return !outfit || GrowFor(*outfit, kOutfit, &AssetManager::CharacterAtlas, outfit->Image());
}

bool ThoughtBubbleScript::Show(const std::shared_ptr<TravelLocation>& location) {
  return !location || GrowFor(*location, kTravel, &AssetManager::DownloadAtlas, location->ThumbImage());
}

// The answer of Grow is dropped here, as for the mystery box and the video: with no picture loaded
// the bubble is just closed.
void ThoughtBubbleScript::ShowSleep() { Grow("Sleep", &AssetManager::TextureAtlas, "Tollimo sleeping"); }

void ThoughtBubbleScript::ShowMysteryBox() {
  cType = kCoins;
  Grow(kMysteryBox, &AssetManager::TextureAtlas, "MysteryBox");
}

void ThoughtBubbleScript::ShowVideo(bool isCoinReward) {
  cType = isCoinReward ? kCoins : "ladoos";
  Grow(kVideo, &AssetManager::InstrumentAtlas, isCoinReward ? "Bubble_Freecoins" : "Bubble_Freeenergy");
}

bool ThoughtBubbleScript::GrowFor(const PricedItem& thing, std::string variant, Atlas atlas,
                                  const std::string& picture) {
  // Item keeps what an earlier thought left in it, so a tap must test type before it reads Item.
  itemId = thing.Id();
  cType = thing.CurrencyTypeStr();
  return Grow(std::move(variant), atlas, picture);
}

bool ThoughtBubbleScript::Grow(std::string variant, Atlas atlas, const std::string& picture, bool isFood) {
  // Food has a sprite of its own; everything else shares ToySprite.
  engine::Sprite& sprite = *(isFood ? ItemSprite : ToySprite);
  ShowFrom(atlas, sprite, picture);
  // A passing hint waits for nothing: one whose picture has not come yet is not thought of this time, and asking
  // for it brings it for a later one. Whatever was being thought of goes, as it would for the new thought.
  if (!engine::Arrivals::Here(engine::Texture::FilesOf({sprite.GetTexture()}))) {
    sprite.SetPicture("");
    CloseBubble();
    return false;
  }
  Show();
  // An earlier thought may still be on display, and its timer or its shrinking would otherwise
  // take the new one away.
  StopGrowing();
  type = std::move(variant);
  suggestMysteryBox = type == kMysteryBox;
  ShowItemSprite = isFood;
  // The picture grows with the bubble, which is never seen empty; only a tap waits for it to be whole.
  HidePicture();
  (ShowItemSprite ? ItemSprite : ToySprite)->Show();
  // The circle grows for 0.2 seconds, its completion starts the bubble for another 0.2, and then
  // Reveal enables the button, so taps count after about 0.4 seconds.
  Tween::To(*Circle, 0.2f).Scale(1.f).OnComplete(this, [this] {
    Tween::To(*Bubble, 0.2f).Scale(1.f).Eased(engine::Ease::BackOut).OnComplete(this, &ThoughtBubbleScript::Reveal);
  });
  return true;
}

void ThoughtBubbleScript::Reveal() {
  // The wait is counted from full size, not from the start of the growth.
  Invoke("HideBubble", static_cast<float>(BubbleConfigManager::WaitTime()), &ThoughtBubbleScript::HideBubble);
  btn->SetEnabled(true);
}

void ThoughtBubbleScript::HidePicture() {
  // The button is null until OnCreate has set it, and Grow can reach this through CloseBubble
  // before it calls Show.
  if (btn) btn->SetEnabled(false);
  ItemSprite->Hide();
  ToySprite->Hide();
}

void ThoughtBubbleScript::StopGrowing() {
  // Without a name this cancels all pending calls, the HideBubble that Reveal has timed among
  // them.
  CancelInvoke();
  Tween::DestroyAllOn(*Circle);
  Tween::DestroyAllOn(*Bubble);
}

void ThoughtBubbleScript::HideBubble() {
  // It shrinks away with its picture in it.
  btn->SetEnabled(false);
  // The reverse of growing: the bubble goes in 0.1 seconds, then the circle in another 0.1. The
  // object is hidden only after both, since OnHide would end the tweens at once.
  Tween::To(*Bubble, 0.1f).Scale(0.f).OnComplete(this, [this] {
    Tween::To(*Circle, 0.1f).Scale(0.f).OnComplete(this, &ThoughtBubbleScript::CloseBubble);
  });
}

void ThoughtBubbleScript::CloseBubble() {
  HidePicture();
  Hide();
}

std::string ThoughtBubbleScript::RoomOfTap() const {
  using namespace FTUERoomValues;
  static const std::map<std::string, const char*> kItemRooms{
      {ItemTypes::Bath, Washroom},    {ItemTypes::Food, Kitchen},  {ItemTypes::Toy, LivingRoom},
      {ItemTypes::Dance, LivingRoom}, {ItemTypes::Learn, Nursery}, {ItemTypes::Nursery, Nursery},
      {ItemTypes::Music, MusicRoom}};
  // An item whose type is not in the map falls through to the last line and gets the bedroom, as a
  // sleep thought does.
  if (type == kItem && Item) {
    if (const auto found = kItemRooms.find(Item->ItemType()); found != kItemRooms.end()) return found->second;
  }
  if (type == kTravel) return Travel;
  if (type == kOutfit || type == kTheme) return WardRobe;
  if (type == kVideo) return GameSceneManager::Instance->ViaRoom();
  return suggestMysteryBox ? LivingRoom : Bedroom;
}

void ThoughtBubbleScript::ItemClicked() {
  GameSceneManager& scene = *GameSceneManager::Instance;
  const std::string room = RoomOfTap();
  // For a sleep thought this switch is the whole action, as no branch below matches it.
  scene.GoToRoom(room);

  // Tested before the general item branch, which would match the punch box too.
  if (type == kItem && Item && Item->Id() == DailyItemTypes::PunchBox) {
    ReportTap("Punchbox");
    // It takes turns with the mystery box, and the room switch has just ended its turn.
    scene.boxShwCnt = scene.maxBoxCnt;
    scene.ShowRewardButton();
    scene.PunchBoxTapped();
  } else if (type == kItem && Item) {
    scene.GoToItem(Item->Id(), room);
    ReportTap(Item->Id());
    scene.UseItem(Item->Id(), room, Item->ItemType());
  } else if (type == kTravel) {
    ReportTap(itemId);
    scene.UseItem(itemId, room, "");
  } else if (type == kVideo) {
    ReportTap(cType == kCoins ? "CoinRefill" : "EnergyRefill");
    PlayVideoAd();
  } else if (type == kMysteryBox) {
    ReportTap("Mysterybox");
    scene.TapOnBox();
  } else if (type == kTheme || type == kOutfit) {
    ReportTap(itemId);
    scene.GoToItem(itemId, room);
  }
  // A video may still be running at this point. Closing leaves cType as it is, and RewardVideo
  // reads it later to tell coins from energy.
  CloseBubble();
}

void ThoughtBubbleScript::PlayVideoAd() {
  if (!video_offer::IsOnline()) return video_offer::AlertOffline("Alert");
  if (!video_offer::IsReady()) return;
  // Close undoes this; both callbacks lead there, the first of them through RewardVideo.
  video_offer::SilenceGame();

  // The video can outlast this bubble, so the callbacks hold a handle and test it before use.
  const engine::Handle<ThoughtBubbleScript> self = this;
  video_offer::Show(
      [self, providers = video_offer::Providers()](bool watched) {
        if (self) self->RewardVideo(watched, providers);
      },
      [self] {
        if (self) self->Close();
      });
}

void ThoughtBubbleScript::RewardVideo(bool watched, const JsonObject& providers) {
  // The game is resumed before the outcome is handled, whether or not the video was watched to its
  // end.
  Close();
  const bool forCoins = cType == kCoins;
  // An unfinished video is counted and published as a failed refill, and grants nothing.
  if (!watched) {
    (forCoins ? PlayerProfile::UpdateCoinVideoRefillFail : PlayerProfile::UpdateLadooVideoRefillFail)(1);
    MessageBroker::Publish(forCoins ? Messages::LessCoinFillFailed : Messages::LowEnergyFillFailed, providers);
    Etcetera::ShowAlert(ScriptLocalization::Get("Refill failed"),
                        ScriptLocalization::Get("You need to watch the entire video."), "OK");
  } else if (forCoins) {
    // Coins come as a fixed 500, while the amount of energy is left to GrantEnergy.
    video_offer::GrantCoins(kCoinsForVideo, providers);
  } else {
    video_offer::GrantEnergy(providers);
  }
}

void ThoughtBubbleScript::Close() { video_offer::ResumeGame(); }

}  // namespace tollimo
