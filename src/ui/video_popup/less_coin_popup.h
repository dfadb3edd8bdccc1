#pragma once

#include <functional>

#include "content/purchase_status.h"
#include "ui/video_popup/video_refill_popup.h"

namespace engine {
class Label;
}

namespace tollimo {

/// Offers the coins that are missing, and never fewer than a hundred, for watching a video.
class LessCoinPopup final : public VideoRefillPopup {
 public:
  /// Whether the player went ahead with the video, and how it ended.
  using Callback = std::function<void(bool, PurchaseStatus)>;

  engine::Handle<engine::Label> MsgLabel;
  int RequiredCoins = 0;

  LessCoinPopup();

  /// With a video ready it starts at once, and the popup is never seen.
  void Show(Callback callback);
  /// Does nothing: Show opens the popup.
  void ShowPopup() {}

 private:
  void OnShow() override;
  void VideoEnded(bool watched, const JsonObject& providers) override;
  void Declined() override { Report(false, PurchaseStatus::Cancelled); }
  void Report(bool wentAhead, PurchaseStatus status);

  Callback _PurchaseCallBack;
};

/// Hidden, as "LessCoinPopupPanel".
LessCoinPopup& BuildLessCoinPopup(engine::Object& parent);

}  // namespace tollimo
