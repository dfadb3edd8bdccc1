#pragma once

#include <memory>

#include "engine/scene/object.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class GameTheme;

/// A card of the theme carousel.
class ThemeButton final : public engine::Component {
 public:
  engine::Handle<engine::Sprite> themeSprite;
  /// The mark of the current theme.
  engine::Handle<engine::Sprite> IsSelectedSprite;
  engine::Handle<engine::Label> ThemeLabel;
  /// Shown while the theme's pictures are missing.
  engine::Handle<engine::Object> Loader;

  const std::shared_ptr<GameTheme>& ButtonTheme() const { return _buttontheme; }
  void SetButtonTheme(std::shared_ptr<GameTheme> theme);
  void UpdateUI();

 private:
  void OnCreate() override;
  engine::Routine CheckIfDownloaded();

  std::shared_ptr<GameTheme> _buttontheme;
};

}  // namespace tollimo
