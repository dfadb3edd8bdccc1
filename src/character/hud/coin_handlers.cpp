/*
 * Turns two game messages into changes on the coin display: one updates the stored balance and
 * redraws its label, the other shows the purchase container.
 */
#include "character/hud/coin_handlers.h"

#include "engine/render/label.h"
#include "profile/player_profile.h"

namespace tollimo {

void CoinLabelHandler::HandleMessage(GameMessage message) {
  if (message.Type != GameMessageType::UPDATE_COINS) return;
  // The profile comes first, because the label is redrawn from its balance.
  PlayerProfile::UpdateCoins(message.IntValue);
  ShowCoins();
}

void CoinLabelHandler::ShowCoins() { m_label->SetText(std::to_string(PlayerProfile::Coins())); }

void PurchasePopUpHandler::HandleMessage(GameMessage message) {
  if (message.Type == GameMessageType::PURCHASE_POPUP_OPEN) m_PurchaseConatiner->Show();
}

}  // namespace tollimo
