/*
 * Shows a text and fades it in, stopping and restarting one tween for each text.
 */
#include "shell/tutorial/speech_bubble.h"

#include "engine/render/label.h"
#include "engine/tween/tweener.h"

namespace tollimo {

void SpeechBubble::OnStart() {
  if (tweenAlpha) tweenAlpha->OnFinished.Add(this, &SpeechBubble::TweenFinished);
}

void SpeechBubble::SetSpeechBubble(const std::string& text) {
  Show();
  // Stopping sets alpha to 0, so the old text is out of sight before the new one replaces it. It
  // also clears isShowing, without which TweenFinished raises nothing.
  ShowTween(false);
  SpeechLabel->SetText(text);
  ShowTween(true);
}

void SpeechBubble::Hide() {
  ShowTween(false);
  object().Hide();
}

void SpeechBubble::ShowTween(bool value) {
  if (!tweenAlpha) return;
  isShowing = value;
  if (value) return tweenAlpha->Restart();
  tweenAlpha->SetEnabled(false);
  tweenAlpha->object().alpha = 0;
}

void SpeechBubble::TweenFinished() {
  if (isShowing) BubbleShown();
}

}  // namespace tollimo
