#include "shell/game_scene_manager.h"
#include "shell/tutorial/pointer.h"
#include "shell/tutorial/speech_bubble.h"
#include "shell/tutorial/tutorial_handler.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Object;

/// Above Tollimo's head, between the bedroom's button and the rooms' close buttons.
SpeechBubble& BuildSpeechBubble(Object& parent) {
  Object& root = look::SpeechBubble(parent, "TutorialBubble", {0, 306}, {372, 128}).object();
  root.depth = look::depth::kBubbles + 1;
  root.Hide();
  look::PopIn(root);
  auto& bubble = root.Add<SpeechBubble>();
  bubble.SpeechLabel = look::Text(root, "SpeechLabel", "", {0, 3}, 31, {328, 96});
  bubble.tweenAlpha = root.Add<engine::TweenAlpha>(0.f, 1.f, 0.4f, engine::Ease::Out);
  return bubble;
}

/// Rooms put it some 100 units from what it is to point at, which is where its child "Aim" is. At its usual angle it
/// points straight down; at 0, down and to the right.
Object& BuildArrow(Object& parent) {
  constexpr float kUsualAngle = -24;
  Object& pointer = BuildPointer(parent, "TutorialPointer");
  // Below the popups, which cover what it points at.
  pointer.depth = look::depth::kBubbles + 10;
  pointer.angles.z = kUsualAngle;
  pointer.Add<engine::TweenAlpha>(0.f, 1.f, 0.25f);
  Object& slant = pointer.AddChild("Slant");
  slant.angles.z = -kUsualAngle;
  look::Picture(slant, "Arrow", "Ui_PointerArrow", {0, -70}).UsePictureOrigin();
  slant.AddChild("Aim", {0, -118});
  return pointer;
}

}  // namespace

void BuildTutorial(Object& parent, GameSceneManager& manager) {
  Object& root = look::Group(parent, "Tutorial");
  MessageSubscriberController::Attach(root.Add<TutorialHandler>(),
                                      {GameMessageType::FEED, GameMessageType::CLEAN, GameMessageType::QUICKSLEEP});
  manager.TutorialBubble = BuildSpeechBubble(root);
  manager.TutorialPointer = BuildArrow(root);
}

}  // namespace tollimo
