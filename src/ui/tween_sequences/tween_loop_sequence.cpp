/*
 * Runs the steps in turn: ShowNextTween plays the current one and sets its time limit, and
 * OnTweenFinished, called by a member or by that limit, advances the index and schedules the next
 * step after the delay.
 */
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {

void TweenGroups::Initalize() {
  tweenList = {tweenScale, tweenPosition, tweenAlpha};
  std::erase(tweenList, engine::Handle<engine::Tweener>());
}

bool TweenLoopSequence::HasStep(std::size_t index) const {
  return index < StepCount() && (IncludeOtherTweens ? bool(tweenGrpList[index]) : bool(tweenList[index]));
}

Tweeners TweenLoopSequence::Step(std::size_t index) const {
  if (!HasStep(index)) return {};
  return IncludeOtherTweens ? tweenGrpList[index]->tweenList : Tweeners{tweenList[index]};
}

Tweeners TweenLoopSequence::Members() const {
  Tweeners members;
  for (std::size_t index = 0; index < StepCount(); ++index) {
    for (const auto& tweener : Step(index)) members.push_back(tweener);
  }
  return members;
}

void TweenLoopSequence::OnCreate() {
  for (const auto& group : tweenGrpList) {
    // Groups must fill their lists before the base call, which reads them through Members.
    if (group && IncludeOtherTweens) group->Initalize();
  }
  TweenContainer::OnCreate();
}

void TweenLoopSequence::OnShow() {
  if (!Loop) currentTweenIndex = 0;
  if (HasStep(0)) ShowNextTween();
}

void TweenLoopSequence::OnHide() {
  CancelInvoke();
  TweenContainer::OnHide();
}

void TweenLoopSequence::ShowNextTween() {
  for (const auto& tweener : Step(currentTweenIndex)) Play(tweener);
  Invoke("OnTweenFinished", tweenDuration, &TweenLoopSequence::OnTweenFinished);
}

void TweenLoopSequence::OnTweenFinished() {
  // When a tweener finishes first, the pending time limit must go, or it would advance the index a
  // second time.
  CancelInvoke("OnTweenFinished");
  if (!IncludeOtherTweens) Disable(Step(currentTweenIndex));
  // With 3 steps, index 2 becomes 3 and wraps to 0, or ends the sequence if it does not loop.
  if (++currentTweenIndex >= StepCount()) {
    if (!Loop) return Finish();
    currentTweenIndex = 0;
  }
  if (HasStep(currentTweenIndex)) Invoke("ShowNextTween", delayBetweenTween, &TweenLoopSequence::ShowNextTween);
}

}  // namespace tollimo
