#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

/// The coin box that the older store screen opens when an item is too dear. Its buy button sells nothing: it only has
/// the coin labels show the balance again.
class PurchasesManagerScript final : public engine::Component {
 public:
  engine::Handle<engine::Object> m_PurchaseConatiner;
  engine::Handle<engine::Button> m_CloseButton, m_BuyButton;

  void CloseButtonOnTap();
  void BuyButtonOnTap();

 private:
  void OnCreate() override;
};

/// Its container starts hidden.
PurchasesManagerScript& BuildPurchasesManager(engine::Object& parent);

}  // namespace tollimo
