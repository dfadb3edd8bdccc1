#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

class GameElement;
class ThemeScrollSwitcher;
class WardRobeSwitcher;

/// The wardrobe's frame: a home button, and a tab each for the outfits and the themes. Every visit begins at the
/// outfits, and Tollimo looks clean for as long as it lasts.
class MeStorePanelScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> HomeButton, CharactersButton, ThemesButton;
  engine::Handle<engine::Object> CharactersScreen, ThemesScreen;
  engine::Color UnSelectedColor, SelectedColor;
  engine::Handle<WardRobeSwitcher> wRobeSwitcher;
  engine::Handle<ThemeScrollSwitcher> tSwitcher;

  void HomeButtonTapped() { Hide(); }
  void CharactersButtonTapped();
  void ThemesButtonTapped();
  void GoToThemes() { ThemesButtonTapped(); }
  /// Opens the tab of an outfit or a theme, and tries it on. Any other element is ignored.
  void ShowGameElement(const GameElement& element);

 private:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

  void ResetButtons();
  static void ChangeButtonColor(engine::Button& button, engine::Color color);
};

/// The room, hidden, as "WardRobeScene".
MeStorePanelScript& BuildWardrobe(engine::Object& parent);

}  // namespace tollimo
