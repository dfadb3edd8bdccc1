#pragma once

#include <memory>

#include "framework/messaging/message_bus.h"

namespace engine {
class Label;
class Slider;
class TweenSlider;
}  // namespace engine

namespace tollimo {

class ActionInfo;
class ActionItem;

/// What the four need meters share: a slider from 0 (empty) to 1 (full) that is also the value itself, a tween that
/// fills it, a percent label that fades, and a save key. Meters are stored only on pause, quit and destroy; their
/// clocks are UTC seconds, so that the needs go on while the game is closed.
class NeedMeter : public MessageHandler {
 public:
  /// Carries a Slider and a TweenSlider. It and the meter's own object must always be active.
  engine::Handle<engine::Object> m_slider;
  engine::Handle<engine::Label> m_lbl_Percent;

  /// A message of its own type fills it by IntValue percent.
  void HandleMessage(GameMessage message) final;
  /// Stores the value and the clocks.
  void SaveValues();
  /// The end of a fill.
  virtual void myOnFinish() { FlashPercent(); }
  void SliderTweenFinished();
  void PercentAlpha();
  float Value() const;

 protected:
  NeedMeter(GameMessageType type, const char* key) : _type(type), _key(key) {}

  /// Gives what a fill brings besides the meter's value, and answers its experience.
  virtual int Reward(const GameMessage& message) = 0;
  /// After a fill of a meter that was not full.
  virtual void RestartClock() {}
  virtual void SaveClocks() const = 0;

  void OnPause() override { SaveValues(); }
  void OnResume() override { LoadValue(); }
  void OnQuit() override { SaveValues(); }
  void OnDestroy() override { SaveValues(); }

  /// Shows the stored value and the label, and listens for the end of fills.
  void SetUp();
  void LoadValue();
  void SaveValue() const;
  void SetValue(float value);
  /// Shows the label for two seconds, then lets it fade.
  void FlashPercent();
  engine::Slider& Bar() const;

  /// UTC seconds, as the save holds them.
  static int Now();
  /// A stored clock, which is started now if it has never run.
  static int StartedClock(int stored, void (*store)(const int&));
  /// How many of the action's periods have passed since the clock, which restarts now if there are any.
  static int TakeDecaySteps(const ActionInfo* action, int& clock);
  /// The value after one such period.
  static float Decayed(float value, const ActionInfo& action);
  /// The message's item in the action, or null.
  static std::shared_ptr<ActionItem> ItemOf(const ActionInfo* action, const GameMessage& message);

 private:
  engine::TweenSlider& FillTween() const;
  void ShowPercent();

  GameMessageType _type;
  const char* _key;
  /// The slider's last value, which outlives the slider when the scene is destroyed. None before the set-up.
  std::optional<float> _lastValue;
};

}  // namespace tollimo
