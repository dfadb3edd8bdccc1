#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
}

namespace tollimo {

class JsonObject;
class TweenLabelCounter;

enum class HUDType { Coin, Ladoo };

/// A balance on screen, which counts up or down when it changes.
class HUDScript final : public engine::Component {
 public:
  engine::Handle<engine::Label> HUDLabel;
  HUDType hudType = HUDType::Coin;
  /// Without it the label keeps the balance it started with.
  engine::Handle<TweenLabelCounter> tweenCounter;
  engine::Handle<engine::Object> CoinSpentFX;

  /// Makes a counter of a label.
  static HUDScript& AddTo(engine::Label& label, HUDType type);

  void UpdateHUD();
  void AnimationDone();

 private:
  void OnCreate() override;
  void OnStart() override { UpdateHUD(); }
  void CoinsChanged(const JsonObject& parameters);
  void Count(int from, int to);
};

}  // namespace tollimo
