/*
 * Presses the back key in a launched game and checks what each press ends. The fixture launches at
 * home before each test, and OpenPopup piles up hand-made popups, each with a BackKeyButtonHandler
 * that is given its close button. The tests go from a pile of open things, through rooms that lead
 * back to the living room, to a home screen with nothing open.
 */
#include "engine/scene/frame_loop.h"
#include "shell/back_key/back_key_button_handler.h"
#include "shell/shell_test.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

class BackKeyTest : public ShellTest {
 protected:
  BackKeyTest() { LaunchAtHome(); }

  static engine::Object& OpenPopup() {
    const auto frame = look::PopupFrame(engine::Scene::Interface(), "Popup", {400, 400});
    auto& close = look::CloseButton(frame.panel, "Close", frame.corner);
    // Captures the object itself, because the local frame ends with this function while the button
    // lives on.
    close.OnClick.Add([&root = frame.root] { root.Hide(); });
    frame.root.Add<BackKeyButtonHandler>(close);
    frame.root.Show();
    return frame.root;
  }
};

TEST_F(BackKeyTest, EachPressEndsOneThingFromTheTopDown) {
  engine::Object &first = OpenPopup(), &closedByHand = OpenPopup(), &destroyed = OpenPopup(), &last = OpenPopup();
  closedByHand.Hide();
  destroyed.Destroy();
  House().PlaylistButtonTapped();
  PopupManager::Instance->ShowLoading("Wait");

  const auto stillOpen = [&] {
    return std::vector{PopupManager::Instance->IsShowingLoading(), House().isPlayingList, last.ActiveSelf(),
                       first.ActiveSelf()};
  };
  // Listed in the order in which the presses end them. After press 0 only the loading entry is
  // false, after press 3 all four are; the popups already hidden or destroyed must not use up a
  // press.
  std::vector expected{true, true, true, true};
  for (std::size_t press = 0; press < expected.size(); ++press) {
    pilot::Back();
    expected[press] = false;
    EXPECT_EQ(stillOpen(), expected) << "after press " << press;
  }
}

TEST_F(BackKeyTest, ARoomWithoutTheRowOfButtonsIsLeftForTheLivingRoom) {
  for (const char* room : {"Wardrobe", "MusicRoom", "Xmas", "PlayGround"}) {
    House().GoToRoom(room);
    pilot::Wait(0.6);
    pilot::Back();
    EXPECT_EQ(pilot::Room(), "LivingRoom") << "from " << room;
  }
}

TEST_F(BackKeyTest, WithNothingOpenItAsksAndOnlyYesLeaves) {
  pilot::Back();
  pilot::Wait(0.6);
  ASSERT_TRUE(pilot::CanTap("AlertPopup/PositiveButton"));
  pilot::Back();
  EXPECT_FALSE(pilot::Visible("AlertPopup/PositiveButton"));
  EXPECT_FALSE(engine::FrameLoop::IsQuitRequested());

  pilot::Back();
  pilot::Wait(0.6);
  pilot::Tap("AlertPopup/PositiveButton");
  EXPECT_TRUE(engine::FrameLoop::IsQuitRequested());
}

}  // namespace
}  // namespace tollimo
