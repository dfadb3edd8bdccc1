#pragma once

#include "character/needs/need_meter.h"

namespace tollimo {

/// Rest. It falls while the bedroom's light is on, and rises while it is off.
class SleepHandler final : public NeedMeter {
 public:
  static inline engine::Handle<SleepHandler> Instance;

  /// Above 1 in the frame of a rise that passes full.
  float SleepPercentage = 0;
  /// The starts of the present decay period and of the present rise.
  int SleepOverTime = 0, SleepStartTime = 0;
  /// True while the light is off.
  bool m_value = false;

  SleepHandler() : NeedMeter(GameMessageType::SLEEP, "sleep") {}

  void LightToggle(bool lightOff);
  void LampToggle(bool lampOn) { LightToggle(!lampOn); }
  void UpdateLabel();
  void myOnFinish() override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  int Reward(const GameMessage& message) override;
  void RestartClock() override;
  void SaveClocks() const override;
  float Risen(float value);
  engine::Routine GetUpIfElsewhere();

  std::shared_ptr<ActionInfo> actionSleep;
  std::shared_ptr<ActionItem> SleepActionItem;
  /// The amount of the last fill.
  int messageValue = 0;
  /// This sleep has earned its experience.
  bool isSleepDone = false;
};

}  // namespace tollimo
