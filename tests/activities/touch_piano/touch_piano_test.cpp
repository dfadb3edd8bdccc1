/*
 * Plays the touch piano with simulated fingers and checks which keys sound, at what pitch and
 * volume, and how far the keyboard has moved. Finger positions for keys are computed from the
 * piano's own rectangles, and results are read from its public arrays after running frames where a
 * change needs them. Key numbers are indexes into those arrays and do not follow pitch.
 */
#include <algorithm>

#include "activities/touch_piano/piano_touch_script.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace tollimo {
namespace {

using engine::Vec2;
using testing::ElementsAre;

class TouchPianoTest : public EngineTest {
 protected:
  // Neighbours in pitch though 45 apart as indexes: the test below expects pitch 1 and 1.0595,
  // which is 2 to the power 1/12.
  static constexpr int kMiddleC = 23, kMiddleCSharp = 68;
  static constexpr float kButtonsY = 922, kSlidersY = 847;

  TouchPianoTest() { RunFrames(2); }

  static Vec2 Middle(const engine::GuiRect& area) {
    // GUI rectangles count y downward from the top and touches count it upward, hence the
    // subtraction: a y of 100 and a height of 40 give a touch 120 below the top edge.
    return {area.x + area.width / 2, engine::kScreenSize.y - area.y - area.height / 2};
  }
  Vec2 Key(int key) const { return Middle(piano.playRects[key]); }
  std::vector<int> Held() const {
    std::vector<int> held;
    for (int key = 0; key < PianoTouchScript::kKeys; ++key) {
      if (piano.playedSound[key]) held.push_back(key);
    }
    return held;
  }

  PianoTouchScript& piano = BuildTouchPiano(engine::Scene::Interface());
};

TEST_F(TouchPianoTest, TheKeysAreEverySemitoneOfAConcertKeyboard) {
  auto pitches = PianoTouchScript::pitches1;
  std::sort(pitches.begin(), pitches.end());
  for (int key = 0; key < PianoTouchScript::kKeys; ++key) EXPECT_EQ(pitches[key], key - 24);
  EXPECT_NEAR(piano.Rects[30].x + piano.Rects[30].width, engine::kScreenSize.x, 0.01);
}

TEST_F(TouchPianoTest, SeveralFingersHoldAndSlideEachByItself) {
  Press(Key(kMiddleC), 0);
  Press(Key(kMiddleCSharp), 1);
  Press(Middle(piano.topRects[25]), 2);
  EXPECT_THAT(Held(), ElementsAre(kMiddleC, 25, kMiddleCSharp));
  EXPECT_FLOAT_EQ(piano.Sounds1[kMiddleC]->pitch, 1);
  EXPECT_NEAR(piano.Sounds1[kMiddleCSharp]->pitch, 1.0595, 1e-4);

  // Three units aside is still the same key, so it must not be struck again; its silent second
  // voice shows that.
  Slide(Key(kMiddleC) + Vec2(3, 0), 0);
  Slide(Key(kMiddleCSharp + 1), 1);
  EXPECT_THAT(Held(), ElementsAre(kMiddleC, 25, kMiddleCSharp + 1));
  EXPECT_FALSE(piano.Sounds2[kMiddleC]->IsPlaying());

  // Struck again, a key gives its other voice and silences the first.
  Slide(Key(kMiddleCSharp), 1);
  EXPECT_TRUE(piano.Sounds2[kMiddleCSharp]->IsPlaying());
  EXPECT_EQ(piano.Sounds1[kMiddleCSharp]->volume, 0);

  engine::Input::SetModal(true);
  RunFrames(3);
  EXPECT_THAT(Held(), ElementsAre());
  EXPECT_THAT(LogText(), testing::HasSubstr("Touch index 2 cancelled"));
}

TEST_F(TouchPianoTest, TheBarChoosesTheSoundTheSustainAndTheView) {
  TapAt(Key(kMiddleC));
  RunFrames(2);
  EXPECT_EQ(piano.Sounds1[kMiddleC]->volume, piano.Vol1);
  // The key was lifted but still rings at Vol1. This button ends the sustain, and the volume drops
  // to 0.
  TapAt({59, kButtonsY});
  RunFrames(2);
  EXPECT_EQ(piano.Sounds1[kMiddleC]->volume, 0);

  TapAt({365, kButtonsY});
  Press(Key(24));
  EXPECT_EQ(piano.Sounds1[24]->clip->Name(), "XylophoneNote");
  EXPECT_EQ(piano.Sounds1[24]->volume, piano.Vol2);
  // A finger that only passes over a button does not press it.
  Slide({518, kButtonsY});
  Lift({518, kButtonsY});
  EXPECT_TRUE(piano.inst2 && !piano.inst3);

  Drag({100, kSlidersY}, {200, 0});
  Drag({450, kSlidersY}, {120, 0});
  RunFrames(2);
  EXPECT_EQ(piano.vSliderValue, 20);
  // The right edge of the screen now falls at entry 51, where it fell at entry 30 before any
  // dragging.
  EXPECT_NEAR(piano.Rects[51].x + piano.Rects[51].width, engine::kScreenSize.x, 0.01);
}

}  // namespace
}  // namespace tollimo
