#pragma once

#include "character/needs/need_meter.h"

namespace tollimo {

/// Hygiene. When it runs out Tollimo looks dirty, until he is washed.
class CleanHandler final : public NeedMeter {
 public:
  static inline engine::Handle<CleanHandler> Instance;

  float CleanPercentage = 0;
  /// The start of the present decay period.
  int CleanOverTime = 0;

  CleanHandler() : NeedMeter(GameMessageType::CLEAN, "clean") {}

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  int Reward(const GameMessage& message) override;
  void RestartClock() override;
  void SaveClocks() const override;

  std::shared_ptr<ActionInfo> actionClean;
};

}  // namespace tollimo
