/*
 * Builds the number card under a holder and ties it to the cut-scenes. Cues from the main
 * controller's animator show and hide the card, and each showing makes Counting write its next
 * number.
 */
#include "activities/counting/counting.h"
#include "character/main_controller.h"
#include "engine/animation/animator.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;

/// Shows and hides the card as the cut-scenes ask. It is on the card's parent, which is always active.
class CountingCues final : public engine::Component {
 public:
  explicit CountingCues(Object& card) : _card(card) {}

 private:
  // The main controller and the cut-scene manager are used without a check, so both must exist
  // before this starts.
  void OnStart() override {
    MainController::instance->animator->OnCall.Add(this, [this](const std::string& cue) {
      // "ShowCount" hides the card first, so that a card still on view is shown afresh and
      // Counting moves on to the next number.
      if (cue == "ShowCount" || cue == "HideCount") _card->Hide();
      if (cue == "ShowCount") _card->Show();
    });
    CutSceneManager::instance->OnCutSceneFinished.Add(this, [this] { _card->Hide(); });
  }

  engine::Handle<Object> _card;
};

}  // namespace

Counting& BuildCounting(Object& parent) {
  Object& holder = look::Group(parent, "Counting", look::depth::kRoomInterface, {0, 300});
  Object& card = look::Slab(holder, "CountingObject", "Kit_CardGold", {}, {424, 124}).object();
  // Hidden before Counting is added, whose labels are set only at the end.
  card.Hide();
  look::PopIn(card);
  holder.Add<CountingCues>(card);

  auto& counting = card.Add<Counting>();
  Object& knob = look::Icon(card, "Knob", "Kit_KnobRed", {-136, 2}, 104).object();
  counting.NumberLabel = look::Title(knob, "NumberLabel", "", {0, 3}, 76);
  counting.NumberTextLabel = look::Text(card, "NumberTextLabel", "", {52, 4}, 64);
  return counting;
}

}  // namespace tollimo
