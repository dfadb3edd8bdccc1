/*
 * Publishes bundles on an AssetServer, has the running game fetch them, and checks that their
 * pictures, outfits, sounds and clips take the place of the built-in ones. Most tests launch,
 * publish and then call LoadAll, which returns once BundleHandOver reports everything downloaded;
 * only then are the textures and players read. The failure test waits for the retry flag instead,
 * and the last test drives the check screen without launching the game.
 */
#include "shell/assets/bundle_hand_over.h"

#include "character/character_test.h"
#include "character/wardrobe_outfit.h"
#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/samples/asset_download_test.h"
#include "shell/sound/sound_manager.h"
#include "support/asset_server.h"
#include "ui/look/look.h"

namespace tollimo {
namespace {

using engine::Texture;

// Packed as Rgb packs a pixel, with red highest: 255, 0, 255 gives 0xFF00FF.
constexpr std::uint32_t kMagenta = 0xFF00FF;

class HandOver : public CharacterTest {
 protected:
  static AssetManager& Registry() { return *AssetManager::instance; }
  static BundleHandOver& Bundles() { return *Registry().object().Get<BundleHandOver>(); }

  // Returns nothing because ASSERT_TRUE needs a void function. A failed wait leaves only this
  // helper, so the calling test still runs its own checks.
  static void LoadAll() {
    Bundles().LoadAssetsFromAssetBundle();
    ASSERT_TRUE(AwaitReally([] { return Bundles().IsAllAssetsDownloaded(); }));
  }
  static std::uint32_t Rgb(const std::uint8_t* pixel) { return pixel[0] << 16 | pixel[1] << 8 | pixel[2]; }
  // Samples the single pixel at 0, 0, which speaks for the whole picture only when that picture is
  // plain.
  static std::uint32_t ColourOf(const std::string& picture) { return Rgb(Texture::Named(picture)->Pixels()->At(0, 0)); }

  AssetServer server;
  const std::string png = AssetServer::Png(kMagenta);
  const std::string ogg = engine::ReadFile(engine::Resources::AssetPath("sounds/Count_1.ogg")).value();
};

TEST_F(HandOver, BackgroundsReplaceTheBuiltInOnes) {
  // The theme is set before the launch, so its room is already on the screen when the download
  // comes. The screenshot below then shows that a background in use is exchanged too.
  PlayerProfile::SetCurrentThemeId("IET-003");
  Launch();
  server.Publish("bg-roy", {"Bg_LivingRoom_Royal"}, server.Zip({{"Bg_LivingRoom_Royal.png", png}}));
  server.Publish("iet-102", {"Thumb_Eiffel", "Bg_Eiffel"},
                 server.Zip({{"Thumb_Eiffel.png", png}, {"Bg_Eiffel.png", png}}));
  LoadAll();
  const engine::Image screen = engine::Renderer::Screenshot();
  EXPECT_EQ(Rgb(screen.At(1, screen.height - 2)), kMagenta);
  GameSceneManager::Instance->GoToItem("IET-102", "Travel");
  EXPECT_EQ(ColourOf(pilot::Picture("BG")), kMagenta);
  // Both bundles gather under one feature, and the order in which they arrive is left open.
  EXPECT_THAT(Bundles().FeatureDownloadMap["extras"],
              testing::UnorderedElementsAre("Bg_LivingRoom_Royal", "Thumb_Eiffel", "Bg_Eiffel"));
}

TEST_F(HandOver, AnOutfitReplacesTheBuiltInOneInTheWardrobe) {
  Launch();
  const std::string model = R"({"meshes": {"Astronaut_top": {"Tollimo_torso": "cloth"}, "Astronaut_shoe": {},
                                           "Astronaut_pant": {"Tollimo_hips": "cloth"}, "Stray_hair": {}}})";
  server.Publish("OUTFIT-astronaut", {"AstronautModel", "AstronautMaterial"},
                 server.Zip({{"AstronautModel.model.json", model},
                             {"AstronautMaterial.material.json", R"({"tint": "#00FFFF"})"},
                             {"cloth.png", png}}));
  LoadAll();
  ASSERT_EQ(Registry().DownloadedWardRobeOutfits.size(), 1u);
  EXPECT_EQ(Registry().DownloadedWardRobeOutfits[0]->HairMesh, "");
  GoTo(RoomNames::Wardrobe);
  pilot::Tap("IGC-002");
  pilot::Wait(1);
  // The tint multiplies the picture channel by channel: magenta FF, 00, FF times 00, FF, FF leaves
  // 00, 00, FF. Plain magenta here would mean that the material was not applied.
  EXPECT_EQ(ColourOf(Boy().animator->GetRig().BonePicture("torso")), 0x0000FFu);
}

TEST_F(HandOver, SoundsReachTheirPlayers) {
  Launch();
  server.Publish("sound-dance", {"", "Dance_2"}, server.Zip({{"Dance_2.ogg", ogg}}), "sound");
  server.Publish("count-iep-306", {"un"}, server.Zip({{"un.ogg", ogg}}), "sound");
  LoadAll();
  SoundManager::instance->PlayDanceSong(2);
  // The served Dance_2 holds the bytes of Count_1, so equal lengths show that the downloaded song
  // is the one playing.
  EXPECT_EQ(SoundManager::instance->audiosource->clip->Length(), engine::AudioClip::Load("Count_1")->Length());
  CutSceneManager::instance->PlayCutScene(CutSceneType::CountingFrench);
  // The counting starts somewhere within the scene, so the game has to run until its source plays
  // before the clip is read.
  EXPECT_TRUE(RunUntil([] { return CutSceneManager::instance->CountingFrench->IsPlaying(); }, 5));
  EXPECT_EQ(CutSceneManager::instance->CountingFrench->clip->Name(), "un");
  EXPECT_TRUE(Bundles().AssetDownloadMap.empty());
}

TEST_F(HandOver, AClipGoesOnlyToTheFigureThatItWasMadeFor) {
  Launch();
  // The length of 77 marks a served clip. Checking a state for it tells whether the download or
  // the built-in clip is in place.
  const auto clipFor = [](const std::string& rig) { return R"({"rig": ")" + rig + R"(", "clip": {"length": 77}})"; };
  server.Publish("clip-punch", {"Jab"}, server.Zip({{"Jab.clip.json", clipFor("punchbox")}}), "clip");
  // Three clips for one figure: Talking names his rig and is taken, Listening names the punchbox
  // and is refused, and Idle names his rig by a path, which must not count as the same name.
  server.Publish("clip-boy", {"Talking", "Listening", "Idle"},
                 server.Zip({{"Talking.clip.json", clipFor("tollimo")},
                             {"Listening.clip.json", clipFor("punchbox")},
                             {"Idle.clip.json", clipFor("../rigs/tollimo")}}),
                 "clip");
  LoadAll();
  EXPECT_EQ(GameSceneManager::Instance->PunchboxAnimatorRef->ClipOf("Tollimo_CricketShot_Ball")->length, 77);
  EXPECT_EQ(Boy().animator->ClipOf("Talking")->length, 77);
  for (const char* state : {"Listening", "Idle"}) EXPECT_NE(Boy().animator->ClipOf(state)->length, 77) << state;
}

TEST_F(HandOver, SheetsEffectsAndDirtAreRepainted) {
  Launch();
  // Maps the effect's picture to the served star. The comet in the same bundle has no entry here
  // and gives the one error expected below.
  Registry().FXMaterialList = {{"Fx_Star", "star"}};
  // Taken before the load, since the new part must keep the size that the layout was made for,
  // whatever its size on the served sheet.
  const engine::Vec2 size = Texture::Named("Ui_Travel")->size;
  server.Publish("atlas-download", {"sheet"},
                 server.Zip({{"sheet.png", png}, {"sheet.picture.json", R"({"parts": {"Ui_Travel": [1, 1, 2, 2]}})"}}));
  server.Publish("fx-toy", {"star", "comet"}, server.Zip({{"star.png", png}}));
  server.Publish("body-dirt", {"jam"}, server.Zip({{"jam.png", png}}));
  ExpectErrors(1);
  LoadAll();
  EXPECT_THAT(LogText(), testing::HasSubstr("FX mapping not found comet"));
  // The mud has to be showing, and frames have to pass, before the rig is asked which picture lies
  // on that bone.
  Boy().ShowTollimoDirty(true);
  RunFrames(2);
  const std::string mud = Boy().animator->GetRig().BonePicture("faceMud");
  // The c_str() makes all three items plain character pointers; with a std::string among them the
  // type of the braced list could not be deduced.
  for (const std::string picture : {"Ui_Travel", "Fx_Star", mud.c_str()})
    EXPECT_EQ(ColourOf(picture), kMagenta) << picture;
  EXPECT_EQ(Texture::Named("Ui_Travel")->size, size);
}

TEST_F(HandOver, WhatDidNotArriveLeavesTheBuiltInContentAlone) {
  Launch();
  VeskAssetManager::Instance().IntervalForRetryDownload = 0;
  // Kept from before the load, so that the check at the end compares with the very clip the game
  // had.
  const auto song = SoundManager::instance->GetAudioClipName("Dance_2");
  // The archive itself can be opened, but the picture, the sound and the model in it cannot be
  // read.
  const std::string torn =
      server.Zip({{"Bg_Birthday.png", "torn"}, {"Dance_2.ogg", "torn"}, {"ChefModel.model.json", "{"}});
  server.Publish("bg-bday", {"Bg_Birthday"}, torn);
  server.Publish("sound-dance", {"Dance_2"}, torn);
  server.Publish("sound-nursery", {}, torn);
  server.Publish("outfit-chef", {"ChefModel"}, torn);
  // Here the picture is good, but it travels with an entry whose path climbs out of the folder.
  server.Publish("bg-holi", {"Bg_LivingRoom_Holi"}, server.Zip({{"Bg_LivingRoom_Holi.png", png}, {"../x", ""}}));
  Bundles().LoadAssetsFromAssetBundle();
  // Five bundles are published and four are to count as downloaded, with a retry still wanted.
  ASSERT_TRUE(AwaitReally([] { return Bundles().ShouldRetryDownload && Registry().downloadCount == 4; }));
  EXPECT_EQ(Registry().GetBackgroundForRoom(RoomNames::Birthday)->BackgroundTexture, "Bg_Birthday");
  EXPECT_EQ(Registry().GetBackgroundForTheme("IET-002")->BackgroundTexture, "Bg_LivingRoom_Holi");
  EXPECT_EQ(Registry().BirthdayTable, "Birthday_Table");
  EXPECT_EQ(SoundManager::instance->GetAudioClipName("Dance_2"), song);
  EXPECT_TRUE(Registry().DownloadedWardRobeOutfits.empty());
}

TEST_F(HandOver, TheCheckScreenCountsEveryEntryAndShowsWhatArrived) {
  server.Publish("sky", {"sun"}, server.Zip({{"sun.png", png}}));
  server.Publish("sea", {"wave"}, "not an archive");
  engine::Slider& bar = look::Bar(engine::Scene::Interface(), "Bar", {0, -400}, {400, 40});
  // The counts add up over the rounds: the first round asks the server once, the second finds the
  // bundle in the cache and leaves the count at 1, and the third clears the cache and brings it to
  // 2.
  for (const auto& [clearCache, timesAsked] : {std::pair{false, 1}, {false, 1}, {true, 2}}) {
    auto& screen = engine::Scene::World().AddChild("Check").Add<AssetDownloadTest>();
    screen.ProgressBar = bar;
    screen.m_ClearCache = clearCache;
    // The rounds share one bar, which still stands at 1 from the round before. Without these
    // frames the wait below could end before the new screen has begun.
    RunFrames();
    ASSERT_TRUE(AwaitReally([&] { return bar.Value() == 1; }));
    EXPECT_EQ(server.TimesAsked("sky"), timesAsked);
  }
  EXPECT_TRUE(engine::Scene::Find("sun")->Get<engine::Sprite>()->GetTexture());
  EXPECT_FALSE(engine::Scene::Find("wave"));
}

}  // namespace
}  // namespace tollimo
