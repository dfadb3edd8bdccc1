#pragma once

#include <memory>

#include "rooms/wardrobe/choice_carousel.h"

namespace tollimo {

class GameElement;
class GameTheme;

/// The theme carousel. The room shows the theme in the middle, and the current one again when it is hidden.
class ThemeScrollSwitcher final : public ChoiceCarousel {
 public:
  /// All but the Holi theme. Read at the first showing, when the cards are made.
  std::vector<std::shared_ptr<GameTheme>> AllThemes;
  /// The one being tried out.
  std::shared_ptr<GameTheme> SelectedTheme;
  Cards ThemeButtonLists;
  engine::Template ThemeButtonTemplate;
  /// A card has been left out for want of its pictures and of a network.
  bool ShouldReloadItems = false;

  void ThemeSelected(engine::Object& button);
  void PurchaseButtonTapped() override;
  void DragFinished() override;
  void ScrollToGameElement(const GameElement& ge);
  void GoToTheme(const GameTheme& theme);

 private:
  void OnShow() override;
  void OnHide() override;

  void PopulateThemes();
  void UpdateAllItems();
  void UpdateItem(const std::string& itemId);
  void UpdateUIWithCurrentTheme();
  void ResetThemeButtons();
  void UpdateTheme(engine::Object& button);
  void PopulateThemeDetails(const std::shared_ptr<GameTheme>& theme);
  engine::Routine CheckIfInternetOn();
};

}  // namespace tollimo
