#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
class Tweener;
}  // namespace engine

namespace tollimo {

/// What Tollimo says in the tutorial. Each new text fades in.
class SpeechBubble final : public engine::Component {
 public:
  engine::Handle<engine::Label> SpeechLabel;
  /// Without it a text shows at once, and BubbleShown is never raised.
  engine::Handle<engine::Tweener> tweenAlpha;
  /// Raised when a text has faded in.
  engine::Event<> BubbleShown;
  bool isShowing = false;

  void SetSpeechBubble(const std::string& text);
  void Hide();
  void ShowTween(bool value);

 private:
  void OnStart() override;
  void TweenFinished();
};

}  // namespace tollimo
