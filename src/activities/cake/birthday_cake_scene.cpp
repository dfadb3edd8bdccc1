#include "activities/cake/birthday_cake.h"
#include "engine/ui/frame_animation.h"
#include "ui/look/look.h"

namespace tollimo {

using engine::Object;
using engine::Vec2;

BirthdayCake& BuildBirthdayCake(Object& parent, Vec2 at) {
  Object& root = parent.AddChild("Cake", at).SetScale(0.85f);
  auto& cake = root.Add<BirthdayCake>();
  // Everything on the cake hangs from its base, and so squashes with it.
  engine::Button& button = look::PictureButton(root, "CakeButton", "vanilla_cake");
  button.pressed_scale = {1.03f, 0.94f};
  Object& base = button.object();
  cake.CakeSprite = button.sprite;
  cake.FinalIcing = look::Picture(base, "FinalIcing", "Cake_Icing");
  cake.Icing = look::Picture(base, "Icing", "Cake_Swirl1");
  cake.IcingAnimation = cake.Icing->object().Add<engine::FrameAnimation>("Cake_Swirl", 12.f);
  cake.IcingAnimation->loop = false;

  // From the back of the cake to the front: two spots, the candles, the centre piece, six spots.
  for (const Vec2 spot : {Vec2(-72, 92), {72, 92}, {-108, 62}, {108, 62}, {-72, 42}, {72, 42}, {-26, 30}, {26, 30}}) {
    cake.PositionList.push_back(look::Group(base, "Spot", spot.y > 80 ? 0 : 4, spot));
  }
  for (const float x : {-92.f, -52.f, 0.f, 52.f, 92.f}) {
    Object& candle = cake.Candles.emplace_back(look::Picture(base, "Candle", "Cake_Candle", {x, 0}))->object();
    candle.depth = 2;
    look::Breathe(look::Picture(candle, "Flame", "Cake_Flame", {0, 46}).object());
  }
  cake.CenterPiece = look::Picture(look::Group(base, "Center", 3, {0, 100}), "CenterPiece", "");

  Object& above = look::Group(root, "Above", 6);
  cake.PipingBag = look::Picture(above, "PipingBag", "Cake_PipingBag");
  cake.Deco_FX = look::Effect(above, "Deco_FX", "Sparkle", {0, 40});
  cake.Deco_FX->object().SetScale(1.5f);
  return cake;
}

}  // namespace tollimo
