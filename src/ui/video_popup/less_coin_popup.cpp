/*
 * Words the shortage of coins, and turns the end of the video or a refusal into one report to the
 * caller. Show keeps the callback before it tries the video, because the result arrives later
 * through VideoEnded, or through Declined from the close button.
 */
#include "ui/video_popup/less_coin_popup.h"

#include <algorithm>

#include "engine/render/label.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

constexpr int kLeastReward = 100;

}  // namespace

LessCoinPopup::LessCoinPopup() : VideoRefillPopup({Messages::LessCoinVideoTap, Messages::LessCoinClosed, "Alert"}) {}

void LessCoinPopup::OnShow() {
  MsgLabel->SetText(
      Util::Format("You need {0} more Coin{1}.\n Get Free Coins", RequiredCoins, RequiredCoins > 1 ? "s" : ""));
  MessageBroker::Publish(Messages::LessCoinShown);
  VideoRefillPopup::OnShow();
}

void LessCoinPopup::Show(Callback callback) {
  // Showing runs OnShow, which sets allowTouch; while that is false, VideoButtonTapped returns
  // without a video.
  SetActive(true);
  _PurchaseCallBack = std::move(callback);
  VideoButtonTapped();
}

void LessCoinPopup::VideoEnded(bool watched, const JsonObject& providers) {
  if (!watched) return video_offer::RefuseCoins(providers, [this] { Report(true, PurchaseStatus::Failure); });
  // A shortage of 30 coins grants 100, and one of 250 grants 250.
  video_offer::GrantCoins(std::max(RequiredCoins, kLeastReward), providers);
  Report(true, PurchaseStatus::Success);
}

void LessCoinPopup::Report(bool wentAhead, PurchaseStatus status) {
  // A copy, since it may show the popup again with another.
  if (const Callback callback = _PurchaseCallBack) callback(wentAhead, status);
}

}  // namespace tollimo
