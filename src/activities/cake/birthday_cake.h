#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {
class FrameAnimation;
class ParticleEffect;
class Sprite;
}  // namespace engine

namespace tollimo {

class CakeItem;

/// The cake that the child decorates. It shows each piece that a tray publishes, and when it is cut it gets its candles
/// and counts the pieces as used.
class BirthdayCake final : public engine::Component {
  using ObjectRef = engine::Handle<engine::Object>;
  using SpriteRef = engine::Handle<engine::Sprite>;

 public:
  /// The base. Its object is a button.
  SpriteRef CakeSprite;
  /// The icing while it is piped, and the layer that stays.
  SpriteRef Icing, FinalIcing;
  engine::Handle<engine::FrameAnimation> IcingAnimation;
  SpriteRef PipingBag, CenterPiece;
  /// Each gets one sprinkle.
  std::vector<ObjectRef> PositionList;
  /// The first child of each is its flame.
  std::vector<SpriteRef> Candles;
  engine::Handle<engine::ParticleEffect> Deco_FX;

  /// The pieces chosen since the last reset.
  std::shared_ptr<CakeItem> icing, cake, center, topping;
  /// By the picture that they were first made with, one for each spot.
  std::map<std::string, std::vector<SpriteRef>> dictSprinkles;

  void ResetCake();
  void UpdateCake(const std::shared_ptr<CakeItem>& item);
  void UpdateItemCounts();
  void ShowFX();

  void ChangeCakeBase(const std::string& spriteName);
  /// Ignored while another icing is being piped.
  void ShowIcing(engine::Color color);
  void ShowIcingAnimation(engine::Color color);
  void ShowFinalIcing();
  void UpdateCenterPiece(const std::string& spriteName);

  void ReplaceSprinkle(const std::string& spriteName);
  /// Beside the toppings that are there, and not in their place.
  void AddSprinkle(const std::string& spriteName);
  void RemoveSprinkle(const std::string& spriteName);
  void RemoveLastSprinkle() { RemoveSprinkle(LastSprinkle); }

  void ShowCandles();
  void BlowCandles();
  void HideNextFlame();
  void ShowCandleFlame(bool value);

  void ResetSprinkles();
  void ResetCandles();
  void ResetCenterPiece();
  void ResetItems() { icing = cake = center = topping = nullptr; }

 private:
  void OnCreate() override;

  engine::Color IcingColor;
  engine::Tween pipingTween;
  bool isPlayingIcingAnim = false;
  std::string LastSprinkle;
  std::vector<ObjectRef> CandleFlames;
  std::size_t candleIndex = 0;
};

/// "Cake", with the middle of its side at that place.
BirthdayCake& BuildBirthdayCake(engine::Object& parent, engine::Vec2 at);

}  // namespace tollimo
