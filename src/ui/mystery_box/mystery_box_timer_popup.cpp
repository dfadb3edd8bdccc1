/*
 * Shows the wait for the free box, and opens the box screen when the wait ends or a video has been
 * watched. OnFrame refreshes the countdown while allowTouch is true; a video clears that flag, and
 * Close sets it again. The close button, the end of the wait, the end of a video and the time
 * limit all go through Close, which also brings the sound back.
 */
#include "ui/mystery_box/mystery_box_timer_popup.h"

#include "character/main_controller.h"
#include "engine/audio/audio.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/text/fixed_text.h"
#include "framework/util/callback_guard.h"
#include "profile/player_profile.h"
#include "services/ads/ad_manager.h"
#include "ui/counters/countdown.h"
#include "ui/mystery_box/mystery_box.h"
#include "ui/mystery_box/mystery_box_select_script.h"
#include "ui/popup_manager/popup_manager.h"
#include "ui/popup_manager/video_offer.h"

namespace tollimo {
namespace {

/// After this long the popup closes even if the video has not reported back.
constexpr float kLongestVideo = 27;

void OpenBox() { PopupManager::Instance->ShowMysteryBoxSelection(mystery_box::TypeForRoom()); }

}  // namespace

void MysteryBoxTimerPopup::OnCreate() {
  CloseButton->OnClick.Add(this, &MysteryBoxTimerPopup::CloseButtonTapped);
  OpenNowButton->OnClick.Add(this, &MysteryBoxTimerPopup::OpenNowButtonTapped);
}

void MysteryBoxTimerPopup::OnShow() {
  allowTouch = true;
  if (mystery_box::SecondsUntilFree() >= 1) {
    const bool online = video_offer::IsOnline(), ready = online && video_offer::IsReady();
    // A video is asked for only when the device is online and none is ready yet.
    if (online && !ready) AdManager::Video().Refresh();
    EnableVideoButton(ready);
  }
  ShowTimeLeft();
}

void MysteryBoxTimerPopup::OnFrame() {
  // During a video the countdown rests, so a wait that ends meanwhile does not open the box behind
  // it.
  if (allowTouch) ShowTimeLeft();
}

void MysteryBoxTimerPopup::ShowTimeLeft() {
  const auto wait = mystery_box::SecondsUntilFree();
  TimerLabel->SetText(CountdownText(wait));
  if (wait >= 1) return;
  // The box screen opens before Close, which checks whether it is active. The other way round,
  // Close would start the listening just as the box screen needs quiet.
  OpenBox();
  Close();
}

void MysteryBoxTimerPopup::EnableVideoButton(bool enabled) { OpenNowButton->SetEnabled(enabled); }

void MysteryBoxTimerPopup::OpenNowButtonTapped() {
  if (!allowTouch) return;
  if (!video_offer::IsOnline()) return video_offer::AlertOffline("Alert");
  if (!video_offer::IsReady()) return;

  MessageBroker::Publish(EventSubscribeMessages::MysteryBox_OpenNow_Tap);
  allowTouch = false;
  video_offer::SilenceGame();
  Invoke("Close", kLongestVideo, &MysteryBoxTimerPopup::Close);
  // The providers are read before the video starts and kept for the event that VideoEnded
  // publishes.
  const auto ended = [this, providers = video_offer::Providers()](bool watched) { VideoEnded(watched, providers); };
  // The first callback tells whether the video was watched to the end. The second only closes the
  // popup, with no event and no alert.
  video_offer::Show(CallbackGuard::VerifyCallback(this, ended),
                    CallbackGuard::VerifyCallback(this, [this] { Close(); }));
}

void MysteryBoxTimerPopup::VideoEnded(bool watched, const JsonObject& providers) {
  Close();
  if (watched) {
    OpenBox();
    MessageBroker::Publish(EventSubscribeMessages::MysteryBox_Open_Video_Success, providers);
    PlayerProfile::UpdateMybOpenViaVideo(1);
  } else {
    MessageBroker::Publish(EventSubscribeMessages::MysteryBox_Open_Video_Fail, providers);
    PlayerProfile::UpdateMybOpenViaVideoFail(1);
    Etcetera::ShowAlert(ScriptLocalization::Get("Alert"),
                        ScriptLocalization::Get("You need to watch the entire video."), "OK");
  }
}

void MysteryBoxTimerPopup::Close() {
  // Otherwise the time limit of this video could close a later showing.
  CancelInvoke("Close");
  engine::Audio::SetPaused(false);
  // The box screen keeps Tollimo quiet, and lets him listen again when it closes.
  if (!PopupManager::Instance->MysteryBoxSelectPanel->ActiveSelf()) MainController::instance->StartListeningTalking();
  Hide();
  allowTouch = true;
}

}  // namespace tollimo
