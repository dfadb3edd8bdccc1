/*
 * Runs the device functions against a desktop device whose answers the tests can set. The fixture
 * is also the dialog host: dialogs that are shown land in a map, where a test reads their text or
 * taps a button, and addresses that would leave the game are only recorded. A restart replaces the
 * device, so what is still there afterwards did not live in the device object.
 */
#include "engine/render/image.h"
#include "engine/resources/resources.h"
#include "framework/device/etcetera.h"
#include "framework/jobs/job.h"
#include "framework/player_hooks.h"
#include "framework/storage/path_holder.h"
#include "platform/desktop/desktop_device.h"
#include "support/engine_test.h"

namespace tollimo::Etcetera {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// The desktop, with what it cannot be made to do otherwise.
struct Phone : platform::DesktopDevice {
  std::vector<std::string> opened;
  std::string referrer;
  bool broken = false;

  bool OpenOutside(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::string InstallReferrer() override { return referrer; }
  // The save folder test tells this folder from the plain data folder by its last part.
  std::optional<std::filesystem::path> ExternalFilesFolder() override { return FilesFolder() / "card"; }
  bool HasPermission(const std::string& permission) override {
    // Stands for a platform call that fails instead of answering yes or no.
    if (broken) throw std::runtime_error("no answer");
    return DesktopDevice::HasPermission(permission);
  }
};

class DeviceTest : public EngineTest, public platform::DialogHost {
 protected:
  DeviceTest() {
    Install(this);
    Restart();
  }
  // The host was installed as a pointer to this fixture, so it has to be taken out before the
  // fixture is gone.
  ~DeviceTest() override { Install(nullptr); }

  // The installed device owns the object and the fixture keeps a plain pointer to it. That pointer
  // is renewed here, and the recorded addresses, the referrer and the broken flag start afresh.
  void Restart() { platform::Device::Install(std::unique_ptr<Phone>(phone = new Phone)); }
  // Ids count up from 1 and are not reused, so lastId names the newest dialog even after others
  // have closed.
  Id Show(platform::Dialog dialog) override { return dialogs.emplace(++lastId, std::move(dialog)).first->first; }
  void Close(Id id) override { dialogs.erase(id); }
  // The dialog leaves the map before its answer runs, so the answer may show another one. The
  // extracted node lives until the call returns and keeps the callback alive. The newest dialog
  // must still be open, and buttons count from 0.
  void Tap(int button) { dialogs.extract(lastId).mapped().on_answer(button); }

  Phone* phone;
  std::map<Id, platform::Dialog> dialogs;
  Id lastId = 0;
};

TEST_F(DeviceTest, AnAlertReportsItsButtonToTheLatestCallback) {
  std::string answers;
  m_IsShowingNativePopup = true;
  ShowAlert("Quit", "Really?", "YES", "NO", [&](const std::string& button) {
    // This alert opens while the first one is still being answered and has no callback of its own.
    // Its OK must not reach the outer callback again, so answers stays at NO after both taps.
    ShowAlert("Good", "Play on", "OK");
    answers += button;
  });
  Tap(1);
  Tap(0);
  EXPECT_EQ(answers, "NO");
  EXPECT_FALSE(m_IsShowingNativePopup);

  Install(nullptr);
  ShowAlert("Nobody", "draws this", "Ok", [&](const std::string& button) { answers += button; });
  // With no host the alert answers itself with its button, but in a later frame and not inside the
  // call.
  EXPECT_EQ(answers, "NO");
  RunFrames();
  EXPECT_EQ(answers, "NOOk");
}

TEST_F(DeviceTest, AProgressDialogTimesOutOnlyWhileItIsUp) {
  int timeOuts = 0;
  for (const bool hiddenInTime : {true, false}) {
    ShowProgressDialog("Replaced", "by the next");
    // The returned routine is what counts the two seconds, so it has to run as a job. The dialog
    // hidden after one second must not time out at two; the one left up must, and is closed by it.
    Job::Create(ShowProgressDialog("Wait", "Updating Name", 2, [&] { ++timeOuts; }));
    RunFor(1);
    // The second dialog took the place of the first.
    EXPECT_EQ(dialogs.size(), 1u);
    if (hiddenInTime) HideProgressDialog();
    RunFor(2);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(timeOuts, hiddenInTime ? 0 : 1);
  }
}

TEST_F(DeviceTest, OnlyWebAndMailAddressesLeaveTheGame) {
  // The web address in this list fails because of the space inside it.
  for (const char* url : {"file:///bin/sh", "/bin/sh", "--help", "javascript:x", "https://a.invalid/ b", ""}) {
    EXPECT_FALSE(phone->OpenUrl(url)) << url;
    ShowWebView(url);
    EXPECT_THAT(dialogs[lastId].buttons, ElementsAre("Close")) << url;
  }
  ShowRateUs();
  EXPECT_THAT(dialogs[lastId].title, HasSubstr("simulated"));
  ShowWebView("https://a.invalid/closed");
  // Button 1 only closes the dialog; button 0 opens the address, so just the second one is
  // recorded.
  Tap(1);
  ShowWebView("https://a.invalid/opened");
  Tap(0);
  EXPECT_THAT(phone->opened, ElementsAre("https://a.invalid/opened"));
}

TEST_F(DeviceTest, ASupportMailCarriesTheFactsAndNoNameCanAddToIt) {
  // Unescaped, the & would end the body of the mail address and begin a bcc field. The dialog
  // shows the name as it is, while the address carries %26 and %3D.
  PlayerHooks::Username = [] { return "Kim&bcc=x"; };
  SendSupportRequest();
  EXPECT_THAT(
      dialogs[lastId].text,
      HasSubstr("User Name: Kim&bcc=x\nUTC TIME : 01/15/2025 12:00:00\nGame : Tollimo\nVersion : 6\nISFB : False\n"));
  Tap(0);
  EXPECT_THAT(
      phone->opened,
      ElementsAre(AllOf(StartsWith("mailto:support@tollimo.invalid?subject=%5BAndroid%5D%20Tollimo%20Support&body=%0A"),
                        HasSubstr("Kim%26bcc%3Dx"))));
}

TEST_F(DeviceTest, TheSharePictureIsCopiedOnceAndShownWithItsText) {
  ShareImage(DataFolder() / "missing.png", "Look ", "here");
  EXPECT_TRUE(dialogs.empty());

  const std::string path = ShareFilePath();
  EXPECT_TRUE(engine::Image::Decode(*engine::ReadFile(path)));
  // Overwriting the picture with a marker shows that asking for the path again does not write the
  // file anew.
  engine::ReplaceFile(path, "kept");
  ShareImage(ShareFilePath(), "Look ", "here");
  EXPECT_EQ(engine::ReadFile(dialogs[lastId].picture), "kept");
  EXPECT_EQ(dialogs[lastId].text, "Try Tollimo Now!\nLook here");
}

TEST_F(DeviceTest, GrantsAndTheIdLastAndTheSaveFolderFollowsThem) {
  using namespace Permissions;
  const std::string id = phone->UniqueId();
  RequestPermission({READ_PHONE_STATE});
  // One of the two popup permissions is granted, and one that is missing is enough.
  EXPECT_TRUE(IsAnyPermissionDenied(POPUP_PERMISSIONS));
  EXPECT_THAT(ALLOWED_PERMISSIONS(), ElementsAre(READ_PHONE_STATE));
  EXPECT_THAT(DENIED_PERMISSIONS(), ElementsAre(READ_EXTERNAL_STORAGE));
  RequestBasicPermissions();
  // The basic permissions do not bring the storage one, so saves stay in the data folder.
  EXPECT_EQ(PathHolder::SavePath(), DataFolder());

  RequestAllPermissions();
  Restart();
  EXPECT_FALSE(IsAnyPermissionDenied(POPUP_PERMISSIONS));
  EXPECT_EQ(PathHolder::SavePath(), DataFolder() / "card");
  EXPECT_EQ(phone->UniqueId(), id);

  // Even the request for all permissions leaves this one out, which makes the next answer telling:
  // a check that throws counts as granted.
  EXPECT_FALSE(CheckIfPermissionGranted(GET_ACCOUNTS));
  phone->broken = true;
  EXPECT_TRUE(CheckIfPermissionGranted(GET_ACCOUNTS));
}

TEST_F(DeviceTest, AChainStopsAtNothingAndReleasesWhatItDoesNotHandBack) {
  // A weak pointer watches the object without keeping it alive.
  std::weak_ptr<platform::NativeObject> made;
  const NativeStep make = [&](const NativeRef&) {
    auto object = std::make_shared<platform::NativeObject>();
    made = object;
    return object;
  };
  const NativeStep nothing = [](const NativeRef&) { return nullptr; };
  // The second step gives null, so the closing function is not run and the result is 0 instead of
  // 7.
  EXPECT_EQ(ExecuteNative(nullptr, {make, nothing, make}, [](const NativeRef&) { return 7; }), 0);
  EXPECT_TRUE(made.expired());
  // Here the closing function hands the object itself back, and the result keeps it alive.
  const NativeRef kept = ExecuteNative(nullptr, {make}, std::identity());
  EXPECT_FALSE(made.expired());
}

TEST_F(DeviceTest, TheLaunchIsDescribed) {
  // Text that is not a JSON object gives a record with only the default pid. An object keeps its
  // members and gets the default only when it has no pid.
  const std::pair<const char*, const char*> cases[] = {{"", R"({"pid":"NA"})"},
                                                       {"utm=x", R"({"pid":"NA"})"},
                                                       {R"({"a":1})", R"({"a":1,"pid":"NA"})"},
                                                       {R"({"pid":"x"})", R"({"pid":"x"})"}};
  for (const auto& [referrer, json] : cases) {
    phone->referrer = referrer;
    EXPECT_EQ(GetInstallReferrerJson(), json);
  }
  EXPECT_EQ(GetLaunchNotificationData(), std::nullopt);
  phone->SetLaunchExtra("Notification_Data", "Kitchen||");
  EXPECT_EQ(GetLaunchNotificationData(), "Kitchen||");
  EXPECT_GT(GetAndroidDeviceSDKCode(), 22);
  EXPECT_EQ(GetBundleVersionCode(), 100);
  // The pattern asks for at least two commas with text around them.
  EXPECT_THAT(GetDeviceName(), testing::MatchesRegex(".+,.+,.+"));
  EXPECT_FALSE(IsFacebookAppInstalled());
}

}  // namespace
}  // namespace tollimo::Etcetera
