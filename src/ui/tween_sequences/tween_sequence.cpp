/*
 * Drives two groups of tweeners by their members' end reports: one starts the next in turn, the
 * other counts them against its present members.
 */
#include "ui/tween_sequences/tween_sequence.h"

namespace tollimo {

void TweenSequence::OnShow() {
  currentTweenIndex = 0;
  if (!tweeners.empty()) Play(tweeners.front());
}

void TweenSequence::OnTweenFinished() {
  if (++currentTweenIndex >= tweeners.size()) return Finish();
  Play(tweeners[currentTweenIndex]);
}

Tweeners TweenConcurrent::Members() const {
  Tweeners present = tweeners;
  // An absent member has no end to report, so counting it would hold back Finish.
  std::erase(present, engine::Handle<Tweener>());
  return present;
}

void TweenConcurrent::OnShow() {
  finishedTweensCount = 0;
  for (const auto& tweener : tweeners) Play(tweener);
}

void TweenConcurrent::OnTweenFinished() {
  if (++finishedTweensCount == Members().size()) Finish();
}

}  // namespace tollimo
