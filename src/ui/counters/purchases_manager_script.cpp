/*
 * Builds the coin box and handles its two buttons. Both hide the container, but the buy button
 * first sends the message that updates the coins.
 */
#include "ui/counters/purchases_manager_script.h"

#include "framework/messaging/message_bus.h"
#include "shell/back_key/back_key_button_handler.h"
#include "ui/look/look.h"

namespace tollimo {

// Both buttons are used without a check, so the builder must have set them before this runs.
void PurchasesManagerScript::OnCreate() {
  m_CloseButton->OnClick.Add(this, &PurchasesManagerScript::CloseButtonOnTap);
  m_BuyButton->OnClick.Add(this, &PurchasesManagerScript::BuyButtonOnTap);
}

void PurchasesManagerScript::CloseButtonOnTap() { m_PurchaseConatiner->Hide(); }

void PurchasesManagerScript::BuyButtonOnTap() {
  MessageBus::Instance().SendMessage({.Type = GameMessageType::UPDATE_COINS});
  m_PurchaseConatiner->Hide();
}

PurchasesManagerScript& BuildPurchasesManager(engine::Object& parent) {
  const auto frame = look::PopupFrame(parent, "PurchaseContainer", {460, 420}, "Coins");
  auto& script = frame.root.Add<PurchasesManagerScript>();
  // The container is the root that carries this script, so hiding it takes the frame and both
  // buttons off the screen together.
  script.m_PurchaseConatiner = frame.root;
  look::Icon(frame.panel, "Coin", "Coin_icon", {0, 72}, 110);
  look::Text(frame.panel, "Message", "Play with Tollimo to earn more coins!", {0, -32}, 28, {380, 80});
  script.m_BuyButton = look::TextButton(frame.panel, "BuyButton", "OK", {0, -132});
  script.m_CloseButton = look::CloseButton(frame.panel, "CloseButton", frame.corner);
  // Added last because it is given the close button, which has to exist by then.
  frame.root.Add<BackKeyButtonHandler>(script.m_CloseButton);
  return script;
}

}  // namespace tollimo
