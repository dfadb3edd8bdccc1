#pragma once

#include <memory>
#include <vector>

#include "rooms/wardrobe/choice_carousel.h"

namespace engine {
class Texture;
}

namespace tollimo {

class GameElement;
class JsonObject;
class Outfit;
class ThemeSwitcher;

/// The outfit carousel. Tollimo tries on the outfit in the middle, and is dressed in his own again when it is hidden.
/// Every outfit can be worn, except a gift that the player has yet to get.
class WardRobeSwitcher final : public ChoiceCarousel {
 public:
  /// Read at the first showing, when the cards are made.
  std::vector<std::shared_ptr<Outfit>> AllOutfits;
  /// The one being tried on.
  std::shared_ptr<Outfit> SelectedOutfit;
  Cards OutfitButtonLists;
  /// The first stands in for the select button while the gift is in the middle.
  engine::Handle<engine::Button> FreeButton, ThemeSwitcherButton;
  engine::Template OutfitButtonTemplate;
  /// It opens in the carousel's place.
  engine::Handle<ThemeSwitcher> ThemeStore;

  void OutfitSelected(engine::Object& button);
  void PurchaseButtonTapped() override;
  void DragStarted();
  void DragFinished() override;
  void ScrollToGameElement(const GameElement& ge);
  void GoToOutfit(const Outfit& outfit);
  void HandleThemeSwitcherOpened();
  void HandleSwitcherClosed();
  /// What he would wear from the card in the middle, which he is about to put on or has, and from those beside it,
  /// which a tap or a turn of the row tries on next:
  /// a browser reads them ahead, and took a frame of a tenth of a second or more to decode them as each was put on.
  std::vector<std::shared_ptr<engine::Texture>> PicturesNext() const;

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrame() override;

  void PopulateOutfits();
  void UpdateAllItems();
  void UpdateItem(const std::string& itemId);
  void UpdateUIWithCurrentOutfit();
  void ResetOutfitButtons();
  void UpdateOutfit(engine::Object& button);
  void PopulateOutfitDetails(const std::shared_ptr<Outfit>& outfit);
  void ShowFreeButton(const Outfit& outfit);
  static void UpdateStoreAvatar(const std::shared_ptr<Outfit>& outfit);
  void ShowControls(bool value);
  void HandleGiftGranted(const JsonObject& parameters);
  void HandleFacebookConnected();

  /// The card in the middle when what is read ahead was last chosen.
  const engine::Object* _expectedBeside = nullptr;
};

}  // namespace tollimo
