/*
 * Ties a conductor to its members: creation subscribes to the end of each and disables them, so
 * that they wait for Play.
 */
#include "ui/tween_sequences/tween_container.h"

namespace tollimo {

void TweenContainer::OnCreate() {
  // Read once for the subscriptions, so a member added later is not heard.
  const Tweeners members = Members();
  for (const auto& member : members) {
    if (member) member->OnFinished.Add(this, &TweenContainer::OnTweenFinished);
  }
  Disable(members);
}

void TweenContainer::Finish() {
  OnFinished();
  SetEnabled(false);
}

void TweenContainer::Play(const engine::Handle<engine::Tweener>& tweener) {
  if (tweener) tweener->Restart();
}

void TweenContainer::Disable(const Tweeners& list) {
  for (const auto& tweener : list) {
    if (tweener) tweener->SetEnabled(false);
  }
}

}  // namespace tollimo
