#pragma once

#include "framework/messaging/message_bus.h"

namespace engine {
class Label;
}

namespace tollimo {

/// Adds the coins of an UPDATE_COINS message, often none, and shows the balance.
class CoinLabelHandler final : public MessageHandler {
 public:
  engine::Handle<engine::Label> m_label;

  void HandleMessage(GameMessage message) override;

 private:
  void OnStart() override { ShowCoins(); }
  void ShowCoins();
};

/// Opens the coin purchase container when the coin store finds the player short.
class PurchasePopUpHandler final : public MessageHandler {
 public:
  engine::Handle<engine::Object> m_PurchaseConatiner;

  void HandleMessage(GameMessage message) override;
};

}  // namespace tollimo
