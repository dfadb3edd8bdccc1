/*
 * Builds the screen where a box is picked and the popup that shows the wait for the next one. The
 * builders create objects and hand them to the scripts, which run them from then on.
 * BuildBoxPicker fills any BoxPicker, and BuildMysteryBoxSelect gives it a hidden root and the
 * settings of its own screen.
 */
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"
#include "ui/mystery_box/chest.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/mystery_box/mystery_box_timer_popup.h"

namespace tollimo {

using engine::Object;
using engine::Vec2;

void BuildBoxPicker(BoxPicker& picker) {
  Object& root = picker.object();
  look::Veil(root);
  // Veil returns the fill on its inner child, so the outer object is found by name. The stage goes
  // under that one to fade in along with it.
  look::Slab(*root.Find("Veil"), "Stage", "Bg_MysteryBox", {}, {576, 1024});

  // The group pops while the picture inside it turns, so each motion has an object of its own.
  Object& rays = look::Group(root, "SunBurst");
  look::Sunburst(rays, "Rays", {}, 820);
  look::PopIn(rays);
  picker.SunBurst = rays;
  // Keeps the ribbon, not the label, so that hiding or breathing takes in the words and the
  // picture together.
  picker.ChooseLabel =
      look::Ribbon(root, "ChooseLabel", "Pick a box!", {0, 400}, 420, look::Tone::Orange).object().Parent();
  look::Breathe(*picker.ChooseLabel);

  // Two rows, which part to make room for the prize.
  for (const Vec2 at : {Vec2(-136, 176), Vec2(136, 176), Vec2(-136, -216), Vec2(136, -216)}) {
    // Both lists grow by one in each round, so Box2 and Reward2 share index 2.
    const std::string number = std::to_string(picker.Boxes.size());
    auto& box = look::Hotspot(root, "Box" + number, at, Chest::kSize);
    box.sound.clear();
    BuildChest(box.object(), "Chest");
    picker.Boxes.emplace_back(box);

    // A sibling of the box, not its child, so that what is done to the box leaves the prize alone.
    auto& reward = look::Icon(root, "Reward" + number, "", at, picker.OtherRewardSide);
    reward.object().depth = 2;
    // Has to stay the first child, because BoxPicker reaches the amount as child 0.
    look::Title(reward.object(), "Amount", "", {0, -72}, 34, {160, 44});
    picker.AllRewards.emplace_back(reward);
  }

  picker.RewardLabel = look::Title(root, "RewardLabel", "", {0, -152}, 60, {520, 80});
  picker.RewardLabel->SetColor(look::kYellow);
  picker.BlastFX = look::Effect(root, "BlastFX", "BoxOpening").object();
  picker.ConfettiFX = look::Effect(root, "ConfettiFX", "Confetti").object();
  // Above the boxes come the confetti at 1, the prizes at 2, and the blast and the label at 3.
  picker.RewardLabel->object().depth = picker.BlastFX->depth = 3;
  picker.ConfettiFX->depth = 1;
}

MysteryBoxSelectScript& BuildMysteryBoxSelect(Object& parent) {
  Object& root = look::Group(parent, "MysteryBoxSelectPanel", look::depth::kPopups);
  root.Hide();
  auto& screen = root.Add<MysteryBoxSelectScript>();
  BuildBoxPicker(screen);
  // Needs the boxes to exist and to stand in their first places, so it follows BuildBoxPicker
  // directly.
  for (const auto& box : screen.Boxes) screen.BoxPositionList.push_back(box->object().position);
  screen.BoxScaleAmount = {-0.06f, 0.07f, 0};
  screen.BoxFloatAmount = {0, 0.045f, 0};
  // The lid flies on the last beat of the drum roll.
  screen.BoxShakeSpeed = 2.2f;
  screen.SelectedtBoxFadeSpeed = 0.45f;

  screen.CloseButton = look::DoneButton(root, "CloseButton", {0, -436});
  root.Add<BackKeyButtonHandler>(screen.CloseButton);
  return screen;
}

MysteryBoxTimerPopup& BuildMysteryBoxTimer(Object& parent) {
  const auto frame = look::PopupFrame(parent, "MysteryBoxTimerPanel", {480, 620}, "Mystery Box");
  auto& popup = frame.root.Add<MysteryBoxTimerPopup>();
  look::Sunburst(frame.panel, "Rays", {0, 124}, 330);
  // Breathe and Chest::Strain write the same squash, so a breathing chest cannot be strained as
  // well.
  look::Breathe(BuildChest(look::Group(frame.panel, "Holder", 0, {0, 124}), "Chest").object());
  look::Text(frame.panel, "Caption", "Your next box opens in", {0, -14}, 27, {400, 40});

  Object& well = look::Slab(frame.panel, "Well", "Kit_Well", {0, -88}, {370, 92}).object();
  look::Icon(well, "Clock", "Ui_Clock", {-134, 0}, 72);
  // Placed to clear the clock, which ends at x = -98; this box runs from -92 to 168, inside the
  // well's edge at 185.
  popup.TimerLabel = look::Text(well, "TimerLabel", "", {38, -2}, 52, {260, 70});
  popup.OpenNowButton = look::IconTextButton(frame.panel, "OpenNowButton", "Ui_Television", "Open now", {0, -214},
                                             look::Tone::Green, {320, 92});
  // For this panel of 480 by 620 the corner is {220, 290}.
  popup.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
  return popup;
}

}  // namespace tollimo
