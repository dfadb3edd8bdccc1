/*
 * Carries a refill popup through a video: the tap silences the game, starts a fallback timer, asks
 * for the video and hides the popup. A result wakes the game, goes to the subclass and then
 * closes; a failure or the timer closes without a result. The flag allowTouch keeps a second tap
 * out in the meantime.
 */
#include "ui/video_popup/video_refill_popup.h"

#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/callback_guard.h"
#include "services/ads/ad_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

constexpr float kFallbackSeconds = 27;

}  // namespace

void VideoRefillPopup::OnCreate() {
  VideoAdButton->OnClick.Add(this, &VideoRefillPopup::VideoButtonTapped);
  CloseButton->OnClick.Add(this, &VideoRefillPopup::CloseButtonTapped);
}

void VideoRefillPopup::OnShow() {
  allowTouch = true;
  const bool available = video_offer::IsAvailable();
  EnableVideoButton(available);
  if (!available && video_offer::IsOnline()) AdManager::Video().Refresh();
}

void VideoRefillPopup::OnHide() {
  // Hiding for the video must spare the pending Close, or nothing would wake the game when no
  // answer comes.
  if (!_hidingForVideo) CancelInvoke();
}

// The button's fading carries to its picture and text.
void VideoRefillPopup::EnableVideoButton(bool enabled) { VideoAdButton->SetEnabled(enabled); }

void VideoRefillPopup::Close() {
  video_offer::ResumeGame();
  Hide();
  allowTouch = true;
  // The popup is usually hidden by now, so this does not rely on OnHide to stop the timer.
  CancelInvoke("Close");
}

void VideoRefillPopup::VideoButtonTapped() {
  if (!allowTouch) return;
  if (!video_offer::IsOnline()) return video_offer::AlertOffline(_texts.offlineTitle);
  if (!video_offer::IsReady()) return;

  MessageBroker::Publish(_texts.videoTapPath);
  allowTouch = false;
  video_offer::SilenceGame();
  // Set before the video is asked for, so that even an immediate answer finds the timer and
  // cancels it.
  Invoke("Close", kFallbackSeconds, &VideoRefillPopup::Close);
  const auto onResult = [this, providers = video_offer::Providers()](bool watched) {
    video_offer::ResumeGame();
    VideoEnded(watched, providers);
    Close();
  };
  video_offer::Show(CallbackGuard::VerifyCallback(this, onResult),
                    CallbackGuard::VerifyCallback(this, [this] { Close(); }));
  _hidingForVideo = true;
  Hide();
  _hidingForVideo = false;
}

void VideoRefillPopup::CloseButtonTapped() {
  MessageBroker::Publish(_texts.closedPath, video_offer::Availability());
  Declined();
  Close();
}

}  // namespace tollimo
