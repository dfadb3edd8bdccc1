/*
 * Runs the share popup. ShowSharePanel fills it for one offer, the Facebook part reports the
 * outcome to HandleShareCompleted, and the Close and Awesome buttons both end in
 * CloseButtonTapped. A successful share leaves Awesome as the way out, a failed one leaves Close.
 */
#include "services/sharing/share_panel_script.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/messaging/event_subscribe_messages.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/util.h"
#include "services/facebook/facebook_connect_script.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void SharePanelScript::OnCreate() {
  FacebookConnectObject->OnSharedComplete.Add(this, &SharePanelScript::HandleShareCompleted);
  CloseButton->OnClick.Add(this, &SharePanelScript::CloseButtonTapped);
  AwesomeButton->OnClick.Add(this, &SharePanelScript::CloseButtonTapped);
}

void SharePanelScript::OnShow() {
  FacebookConnectObject->Show();
  AwesomeButton->Hide();
  CloseButton->Show();
  MessageBroker::Publish(EventSubscribeMessages::FBSharePanel_Shown);
}

void SharePanelScript::OnHide() {
  // The Facebook part may be gone by the time the panel hides, so its handle is tested first.
  if (FacebookConnectObject) FacebookConnectObject->Hide();
}

void SharePanelScript::ShowSharePanel(std::function<void(bool)> callback, const std::string& text,
                                      ShareRewardType rewType) {
  Show();
  m_CallBack = std::move(callback);
  MessageLabel->SetText(text);
  rewardType = rewType;
  // Both are set each time, because the last offer may have left the other picture on.
  AvatarSprite->SetActive(rewardType == ShareRewardType::Character);
  GoldenBattery->SetActive(rewardType == ShareRewardType::GoldenBattery);
}

void SharePanelScript::CloseButtonTapped() {
  PopupManager::Instance->HideLoading();
  MessageBroker::Publish(EventSubscribeMessages::FBSharePanel_Closed);
  Hide();
}

void SharePanelScript::HandleShareCompleted(bool isShared) {
  PopupManager::Instance->HideLoading();
  Util::Log(Util::Format("HandleShareCompleted {0}", isShared));
  if (isShared) {
    MessageBroker::Publish(EventSubscribeMessages::FB_Share_Success);
    MessageBroker::Publish(Messages::FacebookShareComplete, "REW", "BATTERY");
  }
  // A copy is called, so that a callback which opens the panel again, and thereby replaces
  // m_CallBack, does not destroy the function that is still running. The member is kept, so a
  // second attempt on the same panel is reported as well.
  if (const auto callback = m_CallBack) callback(isShared);
  AwesomeButton->SetActive(isShared);
  CloseButton->SetActive(!isShared);
}

}  // namespace tollimo
