#pragma once

#include "ui/tween_sequences/tween_container.h"

namespace tollimo {

/// Plays its tweeners one after another. An absent one stops it there.
class TweenSequence final : public TweenContainer {
 public:
  Tweeners tweeners;

  static TweenSequence& Begin(engine::Object& target, float seconds) {
    return Tweener::Begin<TweenSequence>(target, seconds);
  }
  void OnTweenFinished() override;

 protected:
  Tweeners Members() const override { return tweeners; }
  void OnShow() override;

 private:
  std::size_t currentTweenIndex = 0;
};

/// Plays its tweeners together, and finishes with the last of them.
class TweenConcurrent final : public TweenContainer {
 public:
  Tweeners tweeners;

  static TweenConcurrent& Begin(engine::Object& target, float seconds) {
    return Tweener::Begin<TweenConcurrent>(target, seconds);
  }
  void OnTweenFinished() override;

 protected:
  Tweeners Members() const override;
  void OnShow() override;

 private:
  std::size_t finishedTweensCount = 0;
};

}  // namespace tollimo
