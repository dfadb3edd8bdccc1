#pragma once

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
}

namespace tollimo {

class QuizLoader;

/// Republic Day before the fort: a march past, a fly-past, and a quiz, during which the other two wait.
class RepublicScene final : public engine::Component {
 public:
  engine::Handle<engine::Button> CloseButton, QuizButton, DrumButton, JetButton;
  engine::Handle<tollimo::QuizLoader> QuizLoader;
  engine::Handle<engine::Object> FortBG;

  /// Closes the quiz if it is open, and otherwise the room.
  void CloseButtonTapped();
  void QuizButtonTapped();
  void DrumButtonTapped();
  void JetButtonTapped();
  void QuizDone();
  void HandleCutSceneDone(CutSceneType type);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  /// False, with nothing counted or published, while a scene or the quiz is on.
  bool Begin(void (*count)(int), const char* path);
};

RepublicScene& BuildRepublicRoom(engine::Object& parent);

}  // namespace tollimo
