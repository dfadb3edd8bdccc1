#include "character/suggestions/thought_bubble_handler.h"
#include "character/suggestions/thought_bubble_script.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

// Between his hair and the buttons at the edge of the display; or, in a room whose things stand there, low on the left
// of his head, with its small circle at his ear.
constexpr engine::Vec2 kRightPlace{112, 292}, kRightCircle{8, -96};
constexpr engine::Vec2 kLeftPlace{-200, 120}, kLeftCircle{70, -66};

}  // namespace

void PlaceThoughtBubble(ThoughtBubbleScript& view, bool onTheLeft) {
  view.object().position = engine::Vec3(onTheLeft ? kLeftPlace : kRightPlace, 0);
  view.Circle->position = engine::Vec3(onTheLeft ? kLeftCircle : kRightCircle, 0);
}

ThoughtBubbleScript& BuildThoughtBubble(engine::Object& parent) {
  parent.AddChild("ThoughtBubbleHandler").Add<ThoughtBubbleHandler>();

  engine::Object& root = look::Group(parent, "ThoughtBubble", look::depth::kBubbles, kRightPlace);
  root.Hide();
  look::Tappable(root, {170, 140});
  auto& view = root.Add<ThoughtBubbleScript>();
  view.Circle = look::Picture(root, "Circle", "Ui_ThoughtDot", kRightCircle).object().SetScale(0);
  view.Bubble = look::Picture(root, "Bubble", "Ui_ThoughtBubble").object().SetScale(0);

  engine::Object& picture = look::Group(*view.Bubble, "Picture");
  look::Breathe(picture);
  view.ItemSprite = look::Icon(picture, "ItemSprite", "", {}, 100);
  view.ToySprite = look::Icon(picture, "ToySprite", "", {}, 96);
  return view;
}

}  // namespace tollimo
