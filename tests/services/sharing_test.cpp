/*
 * Checks what reaches the share sheet and what referral credits bring in. A device made for the
 * tests notes each share instead of showing it, so its picture, text and type can be read
 * afterwards. Screenshots, links and credits take some frames to finish, so each test runs frames
 * before it checks.
 */
#include "engine/render/image.h"
#include "engine/resources/deployment.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"
#include "framework/util/date_time.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/simulated_deep_links.h"
#include "services/sharing/branch_manager.h"
#include "services/sharing/share_image.h"
#include "shell/shell_test.h"

namespace tollimo {
namespace {

namespace fs = std::filesystem;

class Sharing : public ShellTest {
 protected:
  struct SharingDevice : platform::DesktopDevice {
    void ShowShareSheet(const platform::Share& share) override { shares.push_back(share); }
    // Static because the device is given away to the platform and the fixture keeps no pointer to
    // it.
    static inline std::vector<platform::Share> shares;
  };

  Sharing() { platform::Device::Install(std::make_unique<SharingDevice>()); }

  std::vector<platform::Share>& shares = SharingDevice::shares;
  platform::SimulatedDeepLinks& links = platform::SimulatedDeepLinks::Instance();
};

TEST_F(Sharing, AScreenshotIsSharedFromWhereItLies) {
  LaunchAtHome();
  auto& camera = engine::Scene::World().AddChild("Camera").Add<ShareImage>();
  const auto shoot = [&] {
    // Both rounds start from the same second, so both pictures want the same name. The offset of
    // 3600 seconds turns 13:15:03 into the 14:15:03 of that name.
    engine::Clock::UseVirtualCalendar(Util::ToUnixTimestamp(DateTime(2026, 3, 5, 13, 15, 3)), 3600);
    camera.shareImage();
    // Asked again while a shot is under way, the camera ignores the call: four calls make two
    // shares.
    camera.shareImage();
    RunFrames(2);
  };
  shoot();
  // The name is taken now, so this one cannot be moved.
  shoot();
  RunFor(2);

  const std::string name = "TollimoSelfie2026-03-05-141503.png";
  ASSERT_EQ(shares.size(), 2u);
  EXPECT_EQ(shares[0].picture, DataFolder() / "pictures" / name);
  EXPECT_EQ(shares[1].picture, DataFolder() / name);
  for (const auto& share : shares) {
    const auto picture = engine::Image::Decode(engine::ReadFile(share.picture).value_or(""));
    EXPECT_TRUE(picture && picture->height == 1280);
    EXPECT_EQ(share.type, "image/png");
    EXPECT_THAT(share.text, testing::EndsWith("pcampaignid=GPC_shareGame"));
  }
}

TEST_F(Sharing, APictureIsSharedOnlyWithItsLink) {
  const fs::path picture = DataFolder() / "picture.png";
  engine::ReplaceFile(picture, "picture");
  PlayerProfile::SetPlayerName("Star");
  PlayerProfile::SetPlayerSuffix(7);
  BranchManager::ShareImage(picture);
  RunFrames();
  // Offline there is no link, and the picture is then not shared at all, so the count stays at
  // one.
  engine::Deployment::Overlay(R"({"online": false})");
  BranchManager::ShareImage(picture);
  RunFrames();
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_THAT(shares[0].text, testing::HasSubstr("Get the Game: https://links.invalid/"));
  EXPECT_EQ(links.linked.metadata["userName"], "Star#7");
}

TEST_F(Sharing, ReferralCreditsBecomeCoinsOnce) {
  const int coins = PlayerProfile::Coins();
  links.records.Set("credits", "3");
  // Each credit is worth one coin. The first round uses up all three, so the second must leave the
  // coins unchanged.
  for (int attempt = 0; attempt < 2; ++attempt) {
    BranchManager::RedeemBranchCredits();
    RunFrames();
    EXPECT_EQ(PlayerProfile::Coins(), coins + 3);
  }
  EXPECT_EQ(links.records.Number("credits"), 0);
}

}  // namespace
}  // namespace tollimo
