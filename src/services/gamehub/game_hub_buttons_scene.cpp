/*
 * Lays out a wide sign-in button and a round trophy button side by side, and hands each script the
 * widgets it drives. The root stays hidden until the handles are set, because the connect script
 * subscribes to its button in OnCreate.
 */
#include "services/gamehub/achievement_connect_script.h"
#include "services/gamehub/game_hub_connect_script.h"
#include "ui/look/look.h"

namespace tollimo {

GameHUBConnectScript& BuildGameHubButtons(engine::Object& parent, engine::Vec2 at, engine::Vec2 size) {
  constexpr float kGap = 8;
  engine::Object& root = look::Group(parent, "GameHub", 0, at);
  // Neither script may come to life before it has its button.
  root.Hide();

  auto& login = root.Add<GameHUBConnectScript>();
  // With the default size {340, 80} the width is 340 - 80 - 8 = 252 and the centre is -44, so this
  // button spans -170 to 82. The trophy, centred at 130, spans 90 to 170.
  login.ConnectButton = look::IconTextButton(root, "HubButton", "gp_icon", "Login", {-(size.y + kGap) / 2, 0},
                                             look::Tone::Green, {size.x - size.y - kGap, size.y});
  login.ConnectIcon = login.ConnectButton->icon;

  auto& achievements = root.AddChild("AchievementPanel", {(size.x - size.y) / 2, 0}).Add<AchievementConnectScript>();
  auto& trophy = look::RoundButton(achievements.object(), "AchievementsButton", "Ui_Trophy", {}, size.y);
  trophy.normal.color = look::kWhite;
  trophy.disabled.color = engine::Color::Hex(0xA8A4A4);
  achievements.ConnectButton = trophy;
  achievements.ConnectIcon = trophy.icon;
  login.AchievementPanel = achievements;

  root.Show();
  return login;
}

}  // namespace tollimo
