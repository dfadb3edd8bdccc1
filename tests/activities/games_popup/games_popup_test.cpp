#include "activities/games_popup/game_popup_item_script.h"
#include "activities/games_popup/game_popup_script.h"
#include "content/game_item.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/texture.h"
#include "platform/desktop/desktop_device.h"
#include "shell/assets/asset_manager.h"
#include "shell/shell_test.h"
#include "support/synced_document.h"

namespace tollimo {
namespace {

class GamesPopupTest : public ShellTest {
 protected:
  struct Browser : platform::DesktopDevice {
    // The comma notes the address first and then reports success to the caller.
    bool OpenUrl(const std::string& url) override { return opened.push_back(url), true; }
  };
  static inline std::vector<std::string> opened;

  GamesPopupTest() {
    // Installed before the launch, so that the app runs on this device from its start.
    platform::Device::Install(std::make_unique<Browser>());
    LaunchAtHome();
  }

  /// Opens the popup on that list, and gives the ids of its cards.
  static std::vector<std::string> OpenWith(const std::string& records) {
    // Closed first, so that the tap shows it afresh with the new records.
    House().GamePopup->Hide();
    Deliver<GameItemManager>(records);
    pilot::Tap("GameRoomButton");
    pilot::Wait(0.6);
    std::vector<std::string> ids;
    for (const auto& card : House().GamePopup->GetAllInChildren<GamePopupItemScript>())
      ids.push_back(card->PopupItem()->Id());
    return ids;
  }
};

TEST_F(GamesPopupTest, TheCardsFollowAListThatGrowsShrinksOrChanges) {
  using testing::ElementsAre;
  // The records come in the order B, A; the cards must follow `ord` instead.
  EXPECT_THAT(OpenWith(R"({"id": "B", "ord": 2}, {"id": "A", "ord": 1})"), ElementsAre("A", "B"));
  // The same number of cards with other ids, which catches cards that are reused without being
  // filled again.
  EXPECT_THAT(OpenWith(R"({"id": "C", "ord": 1}, {"id": "D", "ord": 2})"), ElementsAre("C", "D"));
  EXPECT_THAT(OpenWith(R"({"id": "A", "ord": 1}, {"id": "B", "ord": 2}, {"id": "C", "ord": 3})"),
              ElementsAre("A", "B", "C"));
  // An unknown game with an unknown picture still gets its card, but tapping it leads nowhere.
  EXPECT_THAT(OpenWith(R"({"id": "Z", "tp": "game", "img": "NotInThisVersion"})"), ElementsAre("Z"));
  pilot::Tap("Z");
  EXPECT_TRUE(pilot::Visible("GamePopup") && House().CurrentRoom == RoomNames::Default);
  EXPECT_THAT(OpenWith(""), ElementsAre());
}

TEST_F(GamesPopupTest, ALinkIsBehindTheGateAndNoCardWorksDuringThePlaylist) {
  OpenWith(R"({"id": "LINK", "tp": "dwnld", "rwd": 50, "url": "https://tollimo.invalid/more"})");
  EXPECT_FALSE(pilot::Visible("LINK/CoinLabel"));
  House().isPlayingList = true;
  pilot::Tap("LINK");
  // During the playlist the tap must not even bring up the gate.
  EXPECT_FALSE(PopupManager::Instance->ParentControl->ActiveSelf());

  House().isPlayingList = false;
  pilot::Tap("LINK");
  // Until the gate is passed the popup stays and no link is opened.
  EXPECT_TRUE(House().GamePopup->ActiveSelf() && opened.empty());
  PassGate();
  pilot::Wait(1);
  EXPECT_FALSE(House().GamePopup->ActiveSelf());
  EXPECT_THAT(opened, testing::ElementsAre("https://tollimo.invalid/more"));
}

TEST_F(GamesPopupTest, WhileItIsOpenTheRoomsOfTheCardInViewAreReadAheadAndOnceItClosesTheRowsAgain) {
  // As in a browser, with room for everything.
  engine::PicturesAhead::Within(std::size_t{1} << 30);
  const auto background = [](RoomNames room) {
    return engine::Texture::Named(
        AssetManager::instance->PictureOf(AssetManager::instance->GetBackgroundForRoom(room)));
  };
  const auto birthday = background(RoomNames::Birthday), republic = background(RoomNames::Republic),
             kitchen = background(RoomNames::Kitchen);
  const auto readAhead = [] {
    // The bound on the steps turns a queue that never empties into a failed check instead of a
    // hang.
    for (int slice = 0; slice < 100000 && engine::PicturesAhead::Waiting() > 0; ++slice) engine::PicturesAhead::Step();
  };
  // The ball game's card first, and the birthday's beside it; the republic's comes further along the strip.
  pilot::Tap("GameRoomButton");
  readAhead();
  EXPECT_GT(birthday->BytesAhead(), 0u);
  EXPECT_EQ(republic->BytesAhead(), 0u);

  // Turned to the republic's card, the strip reads its room, and lets go of those that it has left behind.
  pilot::Wait(0.6);
  // Gives up after ten turns, and the assertion below then tells that the card was not found.
  for (int turn = 0; turn < 10 && !pilot::CanTap("GamePopup/IEP-117"); ++turn) {
    pilot::Tap("GamePopup/RightArrow");
    pilot::Wait(0.8);
  }
  ASSERT_TRUE(pilot::CanTap("GamePopup/IEP-117"));
  readAhead();
  EXPECT_GT(republic->BytesAhead(), 0u);
  // Letting go matters as much as reading: pictures of cards left behind would otherwise pile up.
  EXPECT_EQ(birthday->BytesAhead(), 0u);

  pilot::Tap("GamePopup/CloseButton");
  pilot::Wait(0.6);
  readAhead();
  EXPECT_EQ(republic->BytesAhead(), 0u);
  EXPECT_GT(kitchen->BytesAhead(), 0u);
  // These settings are shared beyond this test, so the expected pictures and the room for them are
  // cleared again.
  engine::PicturesAhead::Expect({});
  engine::PicturesAhead::Within(0);
}

}  // namespace
}  // namespace tollimo
