#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/special_offer/offer_screen.h"

namespace tollimo {

class GameElement;

/// One way to lay out an offer. All but the title may be absent.
class OfferTemplate final : public engine::Component {
 public:
  std::string TemplateName;
  engine::Handle<engine::Label> TitleLabel, OfferMessageLabel;
  engine::Handle<engine::Sprite> Item1Sprite, Item2Sprite, CharacterSprite;

  /// Hides the layout unless the offer names it. What the offer leaves empty stays as it was.
  void SetOffer(const SpecialOfferItem& offer);
};

/// An offer screen that sells nothing itself: its button hands the offer's outfit or theme to the caller.
class SpecialOffersUI final : public OfferScreen {
 public:
  using Action = std::function<void(std::shared_ptr<GameElement>)>;

  engine::Handle<OfferTemplate> OfferTemplate3, OfferTemplate5;
  engine::Handle<engine::Label> HeaderLabel, ActionButtonLabel;
  engine::Handle<engine::Button> ActionButton;
  Action ActionButtonCallback;

  const std::shared_ptr<SpecialOfferItem>& CurrentOffer() const { return _offer; }
  std::vector<std::pair<std::string, engine::Handle<OfferTemplate>>> OfferTemplates() const {
    return {{"offer_character", OfferTemplate3}, {"offer_theme", OfferTemplate5}};
  }
  void ShowOffer(std::shared_ptr<SpecialOfferItem> offer, Action action);
  void ActionButtonTapped();
  void Close() { Hide(); }

 private:
  void OnCreate() override;
};

SpecialOffersUI& BuildSpecialOffersUI(engine::Object& parent);

}  // namespace tollimo
