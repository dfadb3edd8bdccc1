/*
 * Builds the two older box screens in code and wires their parts together. Both stay hidden until
 * somebody shows them. The tweeners added here are part of what the scripts rely on: they fetch
 * them from particular objects, so moving one to another object breaks the script that looks for
 * it.
 */
#include "shell/back_key/back_key_button_handler.h"
#include "ui/counters/tween_label_counter.h"
#include "ui/look/look.h"
#include "ui/mystery_box/older/mystery_box_panel_script.h"
#include "ui/mystery_box/older/mystery_box_selection_script.h"
#include "ui/mystery_box/older/reward_popup_script.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {

using engine::Object;
using engine::Tweener;
using engine::Vec3;

MysteryBoxSelectionScript& BuildMysteryBoxSelection(Object& parent) {
  Object& root = look::Group(parent, "MysteryBoxSelection", look::depth::kPopups);
  // Hidden before the component is added, so that building the screen does not already count as a
  // showing.
  root.Hide();
  auto& screen = root.Add<MysteryBoxSelectionScript>();
  BuildBoxPicker(screen);
  screen.loopSequence = root.Add<TweenLoopSequence>();
  // One swell takes 0.3 seconds each way, which makes 0.6 there and back.
  screen.loopSequence->tweenDuration = 0.6f;
  for (const auto& box : screen.Boxes) {
    // These boxes do not part for the prize, so they leave it room from the start.
    box->object().position.y *= 1.36f;
    // The rotation sits on the box and the swelling on its first child, where the screen's script
    // looks for them.
    box->object().Add<engine::TweenRotation>(Vec3(0, 0, -8), Vec3(0, 0, 8), 0.08f).style = Tweener::Style::PingPong;
    auto& swell = box->object().Child(0)->Add<engine::TweenScale>(Vec3(1), Vec3(1.1f), 0.3f, engine::Ease::InOut);
    swell.style = Tweener::Style::PingPong;
    screen.loopSequence->tweenList.emplace_back(swell);
  }
  return screen;
}

RewardPopupScript& BuildRewardPopup(Object& parent) {
  const auto frame = look::PopupFrame(parent, "RewardPopup", {460, 560}, "A surprise!");
  auto& popup = frame.root.Add<RewardPopupScript>();
  Object& content = look::Group(frame.panel, "mysterboxPanel");
  // The panel must not come to life yet: its OnCreate reads RewardParent, which is set further
  // down, and its OnShow grants a prize.
  content.Hide();
  auto& panel = content.Add<MysteryBoxPanelScript>();
  popup.mysterboxPanel = panel;

  Object& prize = look::Group(content, "RewardParent", 0, {0, 80});
  panel.RewardParent = prize;
  look::Sunburst(prize, "Rays", {}, 340);
  panel.RewardSprite = look::Icon(prize, "RewardSprite", "", {}, 200);
  panel.MysteryboxParticleEffect = look::Effect(prize, "MysteryboxParticleEffect", "BoxOpening").object();
  panel.MysteryboxParticleEffect->Show();
  // The panel fetches this tweener from RewardParent. Its end calls ScaleAnimationDone, which
  // brings up the label after a short pause.
  prize.Add<engine::TweenScale>(Vec3(0), Vec3(1), 0.6f, engine::Ease::BackOut)
      .OnFinished.Add(&panel, &MysteryBoxPanelScript::ScaleAnimationDone);

  panel.RewardLabel = look::Text(content, "RewardLabel", "", {0, -80}, 44, {380, 60}).object().Add<TweenLabelCounter>();
  // The end of the count fades in the continue button, the last link of the chain.
  panel.RewardLabel->OnFinished.Add(&panel, &MysteryBoxPanelScript::RewardCountDone);
  // Both scripts share this button: the panel fades it in, and the popup listens for its tap.
  popup.ContinueButton = panel.ContinueButton = look::TextButton(content, "ContinueButton", "Continue", {0, -190});
  // Its alpha belongs to the tweener, and not to the button's looks.
  panel.ContinueButton->normal = panel.ContinueButton->disabled = {};
  panel.ButtonAlphaTween = panel.ContinueButton->object().Add<engine::TweenAlpha>(0.f, 1.f, 0.3f);

  popup.CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  frame.root.Add<BackKeyButtonHandler>(popup.CloseButton);
  return popup;
}

}  // namespace tollimo
