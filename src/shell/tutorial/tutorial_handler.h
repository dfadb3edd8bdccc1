#pragma once

#include "framework/messaging/message_bus.h"

namespace tollimo {

class GameSceneManager;

/// Moves the first-run tutorial on when the child has done what its step asks for.
class TutorialHandler final : public MessageHandler {
 public:
  static inline engine::Handle<TutorialHandler> Instance;

  /// Goes to the next sub-step or step, and shows it. Nothing once the tutorial is over.
  void UpdateTutorial();
  void HandleMessage(GameMessage message) override;
  void HandleClipFinished(const std::string& name);

 private:
  void OnStart() override;
};

/// The handler, the speech bubble and the pointer. The parent has depth 0.
void BuildTutorial(engine::Object& parent, GameSceneManager& manager);

}  // namespace tollimo
