/*
 * Draws a chest from a light, a body and a lid, and poses them. Assemble has to run before the
 * other methods, which use the handles it fills; BuildChest sees to that. Strain sets the whole
 * pose from one number, Burst hands the lid to a tween, and hiding undoes both.
 */
#include "ui/mystery_box/chest.h"

#include <cmath>

#include "content/spin_rewards.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {
constexpr engine::Vec2 kLidPlace{0, 52};
}

void Chest::Assemble() {
  _light = look::Icon(object(), "Light", "Ui_Rays", {0, 16}, 440);
  _light->object().alpha = 0;
  _body = look::Picture(object(), "Body", "Chest_free_body", {0, -28});
  _lid = look::Picture(object(), "Lid", "Chest_free_lid", kLidPlace);
}

void Chest::SetSkin(const std::string& spinType) {
  // Every type other than Free gets the silver pictures.
  const std::string skin = spinType == SpinConfigTypes::Free ? "Chest_free" : "Chest_silver";
  _body->SetPicture(skin + "_body");
  _lid->SetPicture(skin + "_lid");
}

void Chest::Strain(float effort) {
  // The square makes the rattle quicken as effort rises: about two waves have passed at 0.5, and
  // eight at 1.
  const float rattle = std::sin(effort * effort * 50);
  // The absolute value lets the lid jump up from its place but never sink into the body.
  _lid->object().position.y = kLidPlace.y + std::abs(rattle) * effort * 26;
  _lid->object().angles.z = rattle * effort * 7;
  _light->object().alpha = effort;
  _light->object().angles.z = effort * -60;
  object().squash = engine::Vec2(1 + effort * 0.18f);
}

void Chest::Burst() {
  // Towards the middle of the screen, so that it stays in sight.
  const float side = object().WorldPosition().x < 0 ? 1 : -1;
  _flight = engine::Tween::To(_lid->object(), 0.6f)
                .PositionBy({side * 70, 190, 0})
                .AnglesBy({0, 0, side * -70})
                .Alpha(0)
                .Eased(engine::Ease::Out);
}

void Chest::OnHide() {
  // The tween goes first, or it could move the lid again after the reset.
  _flight.Destroy();
  _lid->object().MoveTo(kLidPlace).alpha = 1;
  Strain(0);
}

Chest& BuildChest(engine::Object& parent, const std::string& name, engine::Vec2 at) {
  auto& chest = parent.AddChild(name, at).Add<Chest>();
  chest.Assemble();
  return chest;
}

}  // namespace tollimo
