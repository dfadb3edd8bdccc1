#pragma once

#include <memory>
#include <vector>

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// Answers the back key, which is Escape on a keyboard: it ends whatever was opened last, and with nothing open asks
/// whether to leave the game.
class AndroidBackKeyManager final : public engine::Component {
 public:
  struct BackKeyStackItem {
    engine::Handle<engine::Button> button;
    /// The popup, which is open for as long as this is active.
    engine::Handle<engine::Object> Parent;
  };
  using Item = std::shared_ptr<BackKeyStackItem>;

  /// The top is last. Popups that have closed are dropped only at a press.
  static inline std::vector<Item> BackKeyStack;
  /// Set it to have the next frame write the stack to the log.
  bool logStack = false;

  static void AddState(Item item);
  void BackKeyPressed();
  static void ShowQuit();

 private:
  void OnFrame() override;
  void OnDestroy() override { BackKeyStack.clear(); }
};

}  // namespace tollimo
