#include "character/suggestions/thought_bubble_handler.h"
#include "character/suggestions/thought_bubble_script.h"
#include "ui/look/look.h"

namespace tollimo {

ThoughtBubbleScript& BuildThoughtBubble(engine::Object& parent) {
  parent.AddChild("ThoughtBubbleHandler").Add<ThoughtBubbleHandler>();

  // Between his hair and the buttons at the edge of the display.
  engine::Object& root = look::Group(parent, "ThoughtBubble", look::depth::kBubbles, {112, 292});
  root.Hide();
  look::Tappable(root, {170, 140});
  auto& view = root.Add<ThoughtBubbleScript>();
  view.Circle = look::Picture(root, "Circle", "Ui_ThoughtDot", {8, -96}).object().SetScale(0);
  view.Bubble = look::Picture(root, "Bubble", "Ui_ThoughtBubble").object().SetScale(0);

  engine::Object& picture = look::Group(*view.Bubble, "Picture");
  look::Breathe(picture);
  view.ItemSprite = look::Icon(picture, "ItemSprite", "", {}, 100);
  view.ToySprite = look::Icon(picture, "ToySprite", "", {}, 96);
  return view;
}

}  // namespace tollimo
