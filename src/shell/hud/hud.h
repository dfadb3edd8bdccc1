#pragma once

#include "engine/scene/object.h"

namespace engine {
class Label;
class Slider;
class Sprite;
}  // namespace engine

namespace tollimo {

class GameSceneManager;
class SettingsSceneManager;

/// The widgets of the heads-up display that others keep up to date.
struct Hud {
  /// A need, shown as the filling of its room's button. The slider is on an object that is always active, also while
  /// the button is hidden, so the meter and its tween belong there too.
  struct Meter {
    engine::Handle<engine::Slider> slider;
    engine::Handle<engine::Label> percent;
  };
  Meter feed, clean, sleep, play;

  // The sliders of the two bars are on objects that are always active as well.
  engine::Handle<engine::Slider> energy;
  engine::Handle<engine::Sprite> energyIcon;
  engine::Handle<engine::Object> energyEffect;

  engine::Handle<engine::Slider> level;
  /// For "Level 3".
  engine::Handle<engine::Label> levelLabel;
  engine::Handle<engine::Label> levelReward, playerName;
  /// Hidden until there is a picture of the player.
  engine::Handle<engine::Sprite> avatar;

  engine::Handle<engine::Label> coinLabel;
  engine::Handle<SettingsSceneManager> settings;
};

/// Builds the display and the covers above it, and hands the manager its buttons.
Hud BuildHud(engine::Object& parent, GameSceneManager& manager);

}  // namespace tollimo
