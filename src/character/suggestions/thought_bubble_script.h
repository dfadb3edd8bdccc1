#pragma once

#include <memory>
#include <string>

#include "engine/scene/object.h"

namespace engine {
class Atlas;
class Button;
class Sprite;
}  // namespace engine

namespace tollimo {

class AssetManager;
class DailyItem;
class GameTheme;
class JsonObject;
class Outfit;
class PricedItem;
class TravelLocation;

/// The thought bubble beside Tollimo's head. It grows, shows a picture of what he would like, and shrinks away again.
/// A tap takes the child straight to that thing.
class ThoughtBubbleScript final : public engine::Component {
 public:
  /// One of the registry's atlases, which the pictures of each kind of suggestion are taken from.
  using Atlas = engine::Atlas AssetManager::*;

  /// Food is shown on the first, all else on the second.
  engine::Handle<engine::Sprite> ItemSprite, ToySprite;
  engine::Handle<engine::Object> Circle, Bubble;

  /// What is suggested: an item's element type, "theme", "character", "travel", "Sleep", "MYB" or "VID".
  std::string type;
  /// Its currency, or what a video pays in.
  std::string cType;
  /// The last daily item shown; and the last theme, outfit or location.
  std::shared_ptr<DailyItem> Item;
  std::string itemId;
  bool suggestMysteryBox = false;

  using Component::Show;
  /// False when its picture has not come yet: the bubble is not shown, and the picture is asked for.
  bool Show(const std::shared_ptr<DailyItem>& item);
  bool Show(const std::shared_ptr<GameTheme>& theme);
  bool Show(const std::shared_ptr<Outfit>& outfit);
  bool Show(const std::shared_ptr<TravelLocation>& location);
  void ShowSleep();
  void ShowMysteryBox();
  void ShowVideo(bool isCoinReward);

  /// At once.
  void CloseBubble();
  /// Shrinks it away.
  void HideBubble();
  void ItemClicked();
  void PlayVideoAd();
  /// Gives the sound and his ear back after a video.
  void Close();

 private:
  void OnCreate() override;
  void OnHide() override;

  bool Grow(std::string variant, Atlas atlas, const std::string& picture, bool isFood = false);
  bool GrowFor(const PricedItem& thing, std::string variant, Atlas atlas, const std::string& picture);
  void Reveal();
  void HidePicture();
  void StopGrowing();
  std::string RoomOfTap() const;
  void RewardVideo(bool watched, const JsonObject& providers);

  engine::Handle<engine::Button> btn;
  bool ShowItemSprite = false;
};

/// The bubble, hidden, as "ThoughtBubble", and the ThoughtBubbleHandler that fills it.
ThoughtBubbleScript& BuildThoughtBubble(engine::Object& parent);
/// Moves it to the other side of his head, for a room that keeps its own buttons where it usually floats.
void PlaceThoughtBubble(ThoughtBubbleScript& view, bool onTheLeft);

}  // namespace tollimo
