#pragma once

#include "character/needs/need_meter.h"

namespace tollimo {

/// Hunger. A meal also gives energy, and the one that fills him up makes him burp.
class FeedHandler final : public NeedMeter {
 public:
  static inline engine::Handle<FeedHandler> Instance;

  float FeedPercentage = 0;
  /// The start of the present decay period.
  int FeedOverTime = 0;

  FeedHandler() : NeedMeter(GameMessageType::FEED, "feed") {}
  void myOnFinish() override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  int Reward(const GameMessage& message) override;
  void RestartClock() override;
  void SaveClocks() const override;

  std::shared_ptr<ActionInfo> actionFeed;
  /// He has shown that he is full, and has not grown hungrier since.
  bool isFeedDone = false;
};

}  // namespace tollimo
