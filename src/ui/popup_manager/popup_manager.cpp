/*
 * Opens and closes the gate, the status line, the alerts and the thought bubble, mostly by handing
 * the request to the panel behind a handle. The alerts drawn by the game meet in
 * ShowConfigurablePopup or in a notice's ShowPopup. The device's alert instead keeps its callback
 * and button texts in members until NativeAlertPopupCallback brings the answer. Requests for a
 * thought pass MayThink first. The handles must be set before the methods that use them are
 * called.
 */
#include "ui/popup_manager/popup_manager.h"

#include <utility>

#include "character/suggestions/thought_bubble_script.h"
#include "engine/render/label.h"
#include "framework/device/etcetera.h"
#include "profile/player_profile.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "ui/alerts/popup_script.h"
#include "ui/alerts/single_button_popup_script.h"
#include "ui/app_store/rate_us_popup_script.h"
#include "ui/parental_gate/parental_gate_control.h"

namespace tollimo {

namespace {

// Whether a suggestion may open now. Without a CutSceneManager the answer is no.
bool MayThink() {
  // The tutorial's own bubble stands in the same place, and a suggestion would lead away from its step.
  if (PlayerProfile::ShouldShowTutorial()) return false;
  return CutSceneManager::instance && CutSceneManager::instance->CanPlayCutScene;
}

}  // namespace

void PopupManager::OnCreate() {
  // The first manager stays the one in use. A later one leaves Instance alone and hides nothing.
  if (Instance) return;
  Instance = this;
  PopupAlert->Hide();
  // Unlike the alert, this panel is not built by BuildPopupManager, so it may not be there yet.
  if (RateUsPopup) RateUsPopup->Hide();
}

// An empty callback means that the panel's own Show is enough. With a GameSceneManager the
// callback may run later, so it must own what it captures.
void PopupManager::ShowWhole(engine::Object& panel, const std::function<void()>& show) {
  // Before the house is built, and in what is built without it, there is no loading picture to wait behind.
  if (!GameSceneManager::Instance) return show ? show() : panel.Show();
  GameSceneManager::Instance->ShowWhole(panel, show);
}

void PopupManager::ShowParentGate(Callback callback) {
  // A request made while the gate is up is dropped, and its callback is never called. An empty
  // callback leaves the gate with the one from before.
  if (!ParentControl->ActiveSelf()) ParentControl->Show(std::move(callback));
}

void PopupManager::ShowLoading(Text message) {
  // An empty message neither changes nor hides the line. HideLoading does that.
  if (message.empty()) return;
  StatusLabel->SetText(message);
  StatusLabel->Show();
}

void PopupManager::HideLoading() { StatusLabel->Hide(); }

bool PopupManager::IsShowingLoading() const { return StatusLabel->ActiveInHierarchy(); }

// Only the negative text is given, so the alert has a single button, and nothing is called when it
// is tapped.
void PopupManager::ShowMessage(Text message) { ShowCustomPopup("Coin", "Purchase Cancelled", message, "", "Ok", {}); }

void PopupManager::ShowCustomPopup(Text icon, Text title, Text message, Text positiveButtonText,
                                   Text negativeButtonText, Callback callback) {
  ShowConfigurablePopup(icon, title, message, positiveButtonText, negativeButtonText, false, false,
                        std::move(callback));
}

void PopupManager::ShowPopup(Text icon, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                             Callback callback) {
  // Goes through Instance, so a manager must have been created first.
  Instance->ShowCustomPopup(icon, title, message, positiveButtonText, negativeButtonText, std::move(callback));
}

void PopupManager::ShowConfigurablePopup(Text icon, Text title, Text message, Text positiveButtonText,
                                         Text negativeButtonText, bool changeYesNo, bool isShortCircuit,
                                         Callback callback) {
  PopupAlert->SetActive(true);
  // The title comes before the icon here, the other way round from this method's own parameters.
  // Both are strings, so the compiler would not notice a swap.
  PopupAlert->Show(title, icon, message, positiveButtonText, negativeButtonText, std::move(callback), changeYesNo,
                   isShortCircuit);
}

void PopupManager::HideConfigurablePopup() { PopupAlert->Hide(); }

void PopupManager::ShowStartupPopup(Text header, Text text, Text btnText, Callback callback) {
  StartupPopup->ShowPopup(header, text, btnText, std::move(callback));
}

void PopupManager::ShowSingleButtonPopup(Text text, Text btnText, Callback callback) {
  SingleButtonPopup->ShowPopup("", text, btnText, std::move(callback));
}

void PopupManager::ShowDownloadPopup(Text header, Text text, Text btnText, Text icon, Text item, Callback callback) {
  DownloadPopup->ShowPopup(header, text, btnText, icon, item, std::move(callback));
}

void PopupManager::ShowNativePopup(Text, Text title, Text message, Text positiveButtonText, Text negativeButtonText,
                                   Callback callback) {
  // Kept in members because the answer comes through a callback, when the caller's strings may be
  // gone. They hold one pending alert.
  _AlertPopupCallback = std::move(callback);
  _PositiveButtonText = positiveButtonText;
  _NegativeButtonText = negativeButtonText;
  Etcetera::m_IsShowingNativePopup = true;

  // The handle lets an answer that comes after the manager is gone be dropped.
  const auto answer = [self = engine::Handle<PopupManager>(this)](Text button) {
    if (self) self->NativeAlertPopupCallback(button);
  };
  if (!_PositiveButtonText.empty() && !_NegativeButtonText.empty()) {
    return Etcetera::ShowAlert(title, message, _PositiveButtonText, _NegativeButtonText, answer);
  }
  // At most one text is filled here, so joining them picks it: "" and "Later" give "Later". With
  // both empty the button reads "OK".
  const std::string only = _PositiveButtonText + _NegativeButtonText;
  Etcetera::ShowAlert(title, message, only.empty() ? "OK" : only, answer);
}

// Tells the buttons apart by their text. With "Yes" and "No", "Yes" reports true and "No" false.
// The "OK" that stands in for two empty texts also reports false.
void PopupManager::NativeAlertPopupCallback(Text button) {
  Etcetera::m_IsShowingNativePopup = false;
  // Cleared first, so that the callback may open the next alert.
  const bool isPositive = button == std::exchange(_PositiveButtonText, "");
  _NegativeButtonText.clear();
  if (const Callback callback = std::exchange(_AlertPopupCallback, nullptr)) callback(isPositive);
}

// When MayThink refuses, this returns true without showing a thing, so that false keeps its one
// meaning: the bubble was asked, and its picture is not here yet. The three overloads below do the
// same.
bool PopupManager::ShowThoughtBubble(const std::shared_ptr<DailyItem>& item) {
  return !MayThink() || ThoughtBubble->Show(item);
}

bool PopupManager::ShowThoughtBubble(const std::shared_ptr<GameTheme>& theme) {
  return !MayThink() || ThoughtBubble->Show(theme);
}

bool PopupManager::ShowThoughtBubble(const std::shared_ptr<TravelLocation>& location) {
  return !MayThink() || ThoughtBubble->Show(location);
}

bool PopupManager::ShowThoughtBubble(const std::shared_ptr<Outfit>& outfit) {
  return !MayThink() || ThoughtBubble->Show(outfit);
}

// This and the next two return nothing, so a caller cannot tell that MayThink held the bubble
// back.
void PopupManager::ShowThoughtBubbleVideo(bool isCoinReward) {
  if (MayThink()) ThoughtBubble->ShowVideo(isCoinReward);
}

void PopupManager::ShowThoughtBubbleMyb() {
  if (MayThink()) ThoughtBubble->ShowMysteryBox();
}

void PopupManager::ShowThoughtBubbleSleep() {
  if (MayThink()) ThoughtBubble->ShowSleep();
}

void PopupManager::HideThoughtBubble() {
  if (IsShowingThoughtBubble()) ThoughtBubble->CloseBubble();
}

// Also false before the bubble is built, which lets HideThoughtBubble be called at any time.
bool PopupManager::IsShowingThoughtBubble() const { return ThoughtBubble && ThoughtBubble->ActiveInHierarchy(); }

}  // namespace tollimo
