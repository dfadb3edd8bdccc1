/*
 * Checks the click sound and the touch area of the buttons that the look functions build.
 */
#include "ui/look/look.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "profile/settings.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace {

using namespace engine;
using LookTest = EngineTest;

TEST_F(LookTest, ATapSoundsOnlyWhileSoundEffectsAreOn) {
  auto& button = look::TextButton(Scene::Interface(), "Ok", "OK");
  for (const bool on : {true, false}) {
    tollimo::Settings::SetIsSoundFxOn(on);
    Press(button.object().ScreenPoint());
    // Checked while the finger is still down, so the sound has to start with the press.
    EXPECT_EQ(Scene::Find("ButtonSounds")->Get<AudioSource>()->IsPlaying(), on);
    Lift(button.object().ScreenPoint());
    // Lets the first sound end, or it would still be playing in the round with effects off.
    RunFor(2);
  }
}

TEST_F(LookTest, APictureButtonIsNeverTooSmallForAFingerAndGrowsWithItsPicture) {
  auto& button = look::PictureButton(Scene::Interface(), "Dot", "Kit_Dot");
  EXPECT_TRUE(Input::HitAt(button.object().ScreenPoint({35, 35})));
  EXPECT_FALSE(Input::HitAt(button.object().ScreenPoint({90, 0})));
  // Half of 200 is 100, so a point 90 from the middle now lies inside.
  button.sprite->size = Vec2(200);
  RunFrames();
  EXPECT_TRUE(Input::HitAt(button.object().ScreenPoint({90, 0})));
}

}  // namespace
