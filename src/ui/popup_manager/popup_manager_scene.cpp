/*
 * Builds the panels that PopupManager starts with and fills in its handles. They become children
 * of the given parent, beside the manager's object and not under it. Depths add up from parent to
 * child, so a parent at depth 0 makes the depths set here hold for the whole screen. The back key
 * is tied in last, because that step reads the finished panels.
 */
#include "character/hud/coin_handlers.h"
#include "character/suggestions/thought_bubble_script.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/alerts/popup_script.h"
#include "ui/alerts/single_button_popup_script.h"
#include "ui/counters/purchases_manager_script.h"
#include "ui/look/look.h"
#include "ui/parental_gate/parental_gate_control.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

namespace {

engine::Label& BuildStatusLabel(engine::Object& parent) {
  auto& label = look::Text(parent, "StatusLabel", "", {}, 32, {420, 80});
  // In front of even the gate. The plate's -1 counts from the label, so it lies at kGate + 99,
  // behind the text but still over the gate.
  label.object().depth = look::depth::kGate + 100;
  look::Slab(label.object(), "Plate", "Kit_Plate", {}, {480, 110}).object().depth = -1;
  label.Hide();
  return label;
}

void BuildCoinPurchase(engine::Object& parent) {
  auto& opener = parent.AddChild("PurchasePopUpHandler").Add<PurchasePopUpHandler>();
  // PopupManager has no handle to this panel: its opener is reached by message. The container is
  // set before the opener subscribes, so the first message finds it.
  opener.m_PurchaseConatiner = BuildPurchasesManager(parent).m_PurchaseConatiner;
  MessageSubscriberController::Attach(opener, {GameMessageType::PURCHASE_POPUP_OPEN});
}

// Ties the back key to the button that commits to least. For the gate that is the close button,
// which reports nothing, and for the alert the negative one. A notice has only its positive
// button.
void CloseOnBackKey(const PopupManager& popups) {
  popups.ParentControl->object().Add<BackKeyButtonHandler>(popups.ParentControl->CloseButton);
  popups.PopupAlert->object().Add<BackKeyButtonHandler>(popups.PopupAlert->m_NegativeButton);
  for (const auto& notice : {popups.SingleButtonPopup, popups.StartupPopup, popups.DownloadPopup}) {
    notice->object().Add<BackKeyButtonHandler>(notice->PositiveButton);
  }
}

}  // namespace

PopupManager& BuildPopupManager(engine::Object& parent) {
  auto& popups = parent.AddChild("PopupManager").Add<PopupManager>();
  popups.ParentControl = BuildParentalGate(parent);
  // PopupManager::OnCreate hides this alert without a check, so the handle must be set before that
  // runs.
  popups.PopupAlert = BuildAlertPopup(parent);
  popups.SingleButtonPopup = BuildSingleButtonPopup(parent);
  popups.StartupPopup = BuildStartupPopup(parent);
  popups.DownloadPopup = BuildDownloadPopup(parent);
  popups.ThoughtBubble = BuildThoughtBubble(parent);
  popups.StatusLabel = BuildStatusLabel(parent);

  // He stands in the corner, in front of the popup that he introduces.
  popups.UITollimo = look::Icon(parent, "UITollimo", "tollimo_2d", {-186, -346}, 320).object();
  popups.UITollimo->depth = look::depth::kPopups + 100;
  // Hidden until ShowRateUs or ShowForceUpdate brings him in.
  popups.UITollimo->Hide();

  BuildCoinPurchase(parent);
  CloseOnBackKey(popups);
  return popups;
}

}  // namespace tollimo
