#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "shell/shell_test.h"
#include "ui/look/theme.h"

namespace tollimo {
namespace {

using enum RoomNames;

class FingerSizes : public ShellTest {
 protected:
  FingerSizes() { LaunchAtHome(); }

  /// The canvas units of a screen pixel.
  static float UnitsPerPixel() {
    const engine::Rect canvas = engine::Scene::Interface().ScreenRect({{-288, -512}, {288, 512}});
    return 576 / canvas.Size().x;
  }

  /// Every picture that a finger could hit now is drawn an eighth of the width across, along its longer side.
  static void ExpectWhatCanBeTappedIsAnEighth(const std::string& where) {
    // A picture leaves about a tenth of its box around what it draws.
    constexpr float kDrawnShare = 0.9f, kEighth = 576.f / 8;
    for (const auto& [object, point] : pilot::Touchables()) {
      const auto picture = object->Get<engine::Sprite>();
      if (!picture || picture->Picture().empty()) continue;
      const engine::Vec2 drawn = object->ScreenRect(picture->Bounds()).Size() * UnitsPerPixel() * kDrawnShare;
      EXPECT_GE(std::max(drawn.x, drawn.y), kEighth) << where << ": " << object->name << " " << object->alias;
    }
  }
};

TEST_F(FingerSizes, WhatAChildTapsInARoomIsDrawnAnEighthOfTheWidthAcross) {
  for (const RoomNames room : {Default, Kitchen, Washroom, Bedroom, Wardrobe, Nursery, MusicRoom, Rain, Holi, Birthday,
                               Xmas, Festival, Republic, NewYear, PlayGround}) {
    House().HandleSceneChange(room);
    pilot::Wait(1);
    ExpectWhatCanBeTappedIsAnEighth(ToString(room));
  }
  // A place abroad, the wardrobe's themes and the music room's tunes are reached only by taps.
  for (const auto& road : std::vector<std::vector<const char*>>{
           {"TravelButton", "IET-101"}, {"WardRobeButton", "ThemesButton"}, {"MusicRoomButton", "MoreSongButton"}}) {
    House().HandleSceneChange(Default);
    pilot::Wait(1);
    for (const char* button : road) {
      pilot::Tap(button);
      pilot::Wait(1);
    }
    ExpectWhatCanBeTappedIsAnEighth(road.back());
  }
}

TEST_F(FingerSizes, WhatAChildTapsInAPopupIsDrawnAnEighthOfTheWidthAcross) {
  for (const char* button :
       {"GameRoomButton", "TravelButton", "MoreSongButton", "RewardButton", "CoinStoreButton", "SettingsButton"}) {
    pilot::Tap(button);
    pilot::Wait(1);
    ExpectWhatCanBeTappedIsAnEighth(button);
    pilot::Back();
    pilot::Wait(1);
  }
}

}  // namespace
}  // namespace tollimo
