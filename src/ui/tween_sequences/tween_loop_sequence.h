#pragma once

#include "engine/tween/tweeners.h"
#include "ui/tween_sequences/tween_container.h"

namespace tollimo {

/// One step of a TweenLoopSequence, made of up to three tweeners.
class TweenGroups final : public engine::Component {
 public:
  engine::Handle<engine::TweenScale> tweenScale;
  engine::Handle<engine::TweenAlpha> tweenAlpha;
  engine::Handle<engine::TweenPosition> tweenPosition;
  Tweeners tweenList;

  /// Fills the list anew with those that are present.
  void Initalize();
};

/// Plays one step at a time, with a pause between steps. A step ends when any of its tweeners finishes or when its
/// time is up. A looping one that is hidden carries on from the same step when it is shown again.
class TweenLoopSequence final : public TweenContainer {
 public:
  Tweeners tweenList;
  std::vector<engine::Handle<TweenGroups>> tweenGrpList;
  bool Loop = true;
  float delayBetweenTween = 0;
  float tweenDuration = 2;
  /// The steps are the groups, and not the single tweeners.
  bool IncludeOtherTweens = false;

  static TweenLoopSequence& Begin(engine::Object& target, float seconds) {
    return Tweener::Begin<TweenLoopSequence>(target, seconds);
  }
  void OnTweenFinished() override;
  void ShowNextTween();

 protected:
  Tweeners Members() const override;
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  std::size_t StepCount() const { return IncludeOtherTweens ? tweenGrpList.size() : tweenList.size(); }
  bool HasStep(std::size_t index) const;
  /// Empty for one that is absent.
  Tweeners Step(std::size_t index) const;

  std::size_t currentTweenIndex = 0;
};

}  // namespace tollimo
