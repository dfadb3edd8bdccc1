/*
 * Puts buttons, toggles, a text input, an animation and an anchored strip into the interface,
 * drives them with simulated touches, keys and frames, and checks what they announce and how they
 * look. Controls that are touched start from MakeButton, which gives them a sprite and a collider.
 */
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "engine/ui/anchor.h"
#include "engine/ui/frame_animation.h"
#include "engine/ui/text_input.h"
#include "engine/ui/toggle.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class ControlsTest : public EngineTest {
 protected:
  static Button& MakeButton(Vec2 at = {}) {
    Object& object = Scene::Interface().AddChild("Button", at);
    object.Add<Sprite>();
    object.Add<BoxCollider>(Vec2(80));
    return object.Add<Button>();
  }
};

TEST_F(ControlsTest, AButtonSquashesAndSoundsWhileTimeStandsStill) {
  Clock::SetTimeScale(0);
  Button& button = MakeButton();
  button.sound = "Tap";
  std::vector<std::string> heard;
  Button::OnSound().Add([&](const std::string& sound) { heard.push_back(sound); });
  button.OnClick.Add([&] { heard.emplace_back("click"); });

  Tap(button);
  // The squash goes into the matrix and leaves scale alone, so it does not disturb code that sets
  // the scale.
  EXPECT_LT(button.object().LocalMatrix()[1].y, 0.95f);
  EXPECT_EQ(button.object().scale, Vec3(1));
  RunFor(1);
  EXPECT_EQ(button.object().squash, Vec2(1));

  button.SetEnabled(false);
  Tap(button);
  EXPECT_THAT(heard, ElementsAre("Tap", "click"));
}

TEST_F(ControlsTest, AButtonLeavesAFadeAloneUntilItsLookChangesOrIsApplied) {
  Button& button = MakeButton();
  button.SetNormalColor({1, 1, 1, 1});
  button.disabled.color = Color{1, 1, 1, 0.5f};
  // Stands for a fade in progress: a tap must not put the look's alpha back, while ApplyLook does.
  button.object().alpha = 0.3f;
  Tap(button);
  EXPECT_EQ(button.object().alpha, 0.3f);
  button.ApplyLook();
  EXPECT_EQ(button.object().alpha, 1);

  button.Hide();
  button.SetEnabled(false);
  EXPECT_EQ(button.object().alpha, 0.5f);
}

TEST_F(ControlsTest, TogglesAnnounceAtTheirStartAndOnChangesButNotFromAHandler) {
  Button &bulb_button = MakeButton(), &lamp_button = MakeButton({100, 0});
  auto& bulb = bulb_button.object().Add<Toggle>(bulb_button, false);
  auto& lamp = lamp_button.object().Add<Toggle>(lamp_button, true);
  std::vector<std::string> heard;
  bulb.OnChange.Add([&](bool off) {
    heard.emplace_back("bulb");
    // At the start this sets the lamp to the true it already has. After the tap it turns the lamp
    // off, which stays silent because the change comes from a handler.
    lamp.SetValue(!off);
  });
  lamp.OnChange.Add([&] { heard.emplace_back("lamp"); });
  RunFrames(2);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("bulb", "lamp"));

  bulb.SetValue(false);
  Tap(bulb);
  EXPECT_THAT(heard, ElementsAre("bulb"));
  EXPECT_FALSE(lamp.Value());
}

TEST_F(ControlsTest, ATextInputTakesWholeCharactersWhileItHasTheFocus) {
  Object& field = MakeButton().object();
  auto& input = field.Add<TextInput>(field.AddChild("Label").Add<Label>());
  input.max_characters = 3;
  std::string submitted;
  input.OnSubmit.Add([&](const std::string& text) { submitted = text; });
  // Nothing has the focus yet, so this text is lost rather than kept for later.
  Input::QueueText("unheard");
  RunFrames();

  Tap(input);
  // With room for three characters, "Zoéx" is cut to "Zoé", Backspace takes the whole two-byte é,
  // and "ëy" adds just "ë", giving "Zoë".
  Input::QueueText("Zoéx");
  Input::QueueKey(Key::Backspace);
  Input::QueueText("ëy");
  Input::QueueKey(Key::Enter);
  RunFrames();
  EXPECT_EQ(submitted, "Zoë");
  EXPECT_FALSE(input.HasFocus());

  Button& change = MakeButton({0, 200});
  change.OnClick.Add([&] { input.SetFocus(true); });
  // This touch lands outside the field, which would take the focus away, but the click it causes
  // gives the focus, and that has to win.
  Input::QueueTouch(0, TouchPhase::Down, change.object().ScreenPoint());
  Lift(change.object().ScreenPoint());
  EXPECT_TRUE(input.HasFocus());
  TapAt({10, 10});
  EXPECT_FALSE(input.HasFocus());
}

TEST_F(ControlsTest, FramesPlayInNumericOrder) {
  // owl_nest has no number and is no frame; sorted as text, owl10 would come before owl2.
  for (const char* name : {"owl10", "owl2", "owl1", "owl_nest"}) {
    Texture::SetNamed(name, Texture::FromImage(Image::Blank(2, 2)));
  }
  auto& sprite = Scene::Interface().AddChild("Owl").Add<Sprite>();
  sprite.object().Add<FrameAnimation>("owl", 1.f).loop = false;
  // Half a second in, each look falls in the middle of a frame's second: 0.5, 1.5, 2.5, and 3.5,
  // when the last frame is held.
  RunFor(0.5);
  for (const char* frame : {"owl1", "owl2", "owl10", "owl10"}) {
    EXPECT_EQ(sprite.Picture(), frame);
    RunFor(1);
  }
}

TEST_F(ControlsTest, AnAnchorStretchesBetweenTwoEdgesAndMovesWithOne) {
  auto& strip = Scene::Interface().AddChild("Group", {30, 0}).AddChild("Strip").Add<Fill>(Vec2(40), Color());
  auto& anchor = strip.object().Add<Anchor>();
  // Each edge is a share of the screen and an offset: left 0 + 10, right half of 576, or 288. With
  // both set the width stretches; top alone, 1024 - 4 = 1020, moves the strip and keeps its height
  // of 40.
  anchor.left = {0, 10};
  anchor.right = {0.5f, 0};
  anchor.top = {1, -4};
  RunFrames();
  const Rect screen = strip.object().ScreenRect(strip.Bounds());
  EXPECT_LT(glm::distance(screen.min, Vec2(10, 980)) + glm::distance(screen.max, Vec2(288, 1020)), 0.01f);
}

}  // namespace
