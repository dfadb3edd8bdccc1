#pragma once

#include "character/needs/need_meter.h"

namespace tollimo {

/// Play, which touching Tollimo fills. Unlike the other needs it falls by whole percentage points.
class PlayHandler final : public NeedMeter {
 public:
  /// The start of the present decay period. It is stored on destroy alone.
  int PlayOverTime = 0;

  PlayHandler() : NeedMeter(GameMessageType::PLAY, "play") {}

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnPause() override { SaveValue(); }
  void OnQuit() override { SaveValue(); }
  int Reward(const GameMessage& message) override;
  void SaveClocks() const override;

  int xpGained = 0;
};

}  // namespace tollimo
