#pragma once

#include <vector>

#include "engine/tween/tweener.h"

namespace tollimo {

using Tweeners = std::vector<engine::Handle<engine::Tweener>>;

/// The base of the tweeners that only conduct others, and move nothing themselves. One plays each time it is shown or
/// enabled. Fill its lists before its object is first shown, or inside Scene::Build; absent entries are skipped.
class TweenContainer : public engine::Tweener {
 public:
  TweenContainer() { SetEnabled(true); }

  /// Called when any of its tweeners has finished.
  virtual void OnTweenFinished() = 0;

 protected:
  virtual Tweeners Members() const = 0;
  /// Raises its own OnFinished, and disables it.
  void Finish();
  /// From its beginning, so that it also plays on a second showing.
  static void Play(const engine::Handle<engine::Tweener>& tweener);
  static void Disable(const Tweeners& list);

  void OnCreate() override;
  void OnHide() override { Disable(Members()); }
  void OnFrame() final {}
  void Apply(float) final {}
};

}  // namespace tollimo
