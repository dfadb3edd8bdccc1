#include "engine/render/pictures_ahead.h"

#include <webp/encode.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/picture_reader.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/arrivals.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A picture with detail everywhere, and a clear corner, as a room's background has.
Image Busy(int width, int height, int seed) {
  Image image = Image::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = image.At(x, y);
      pixel[0] = static_cast<std::uint8_t>((x * 7 + y * 13 + seed) ^ (x * y));
      pixel[1] = static_cast<std::uint8_t>(x + seed);
      pixel[2] = static_cast<std::uint8_t>(y * 3);
      pixel[3] = x < 40 && y < 40 ? 0 : 255;
    }
  }
  return image;
}

std::string LosslessWebp(const Image& image) {
  std::uint8_t* output = nullptr;
  const std::size_t size =
      WebPEncodeLosslessRGBA(image.rgba.data(), image.width, image.height, 4 * image.width, &output);
  std::string bytes(reinterpret_cast<const char*>(output), size);
  WebPFree(output);
  return bytes;
}

std::string LossyWebp(const Image& image) {
  std::uint8_t* output = nullptr;
  const std::size_t size = WebPEncodeRGBA(image.rgba.data(), image.width, image.height, 4 * image.width, 80, &output);
  std::string bytes(reinterpret_cast<const char*>(output), size);
  WebPFree(output);
  return bytes;
}

TEST(PictureReaderTest, SlicesGiveWhatOneDecodingGivesAndABrokenFileGivesNothing) {
  const std::string webp = LosslessWebp(Busy(600, 900, 1));
  // Lossy, with its alphas in a chunk of their own before the picture's, and without.
  Image opaque = Busy(600, 900, 3);
  for (std::size_t alpha = 3; alpha < opaque.rgba.size(); alpha += 4) opaque.rgba[alpha] = 255;
  // And a tall backdrop of soft colour, with few bytes to each of its many rows.
  Image soft = Image::Blank(1080, 1920);
  for (int y = 0; y < soft.height; ++y) {
    for (int x = 0; x < soft.width; ++x) {
      std::uint8_t* pixel = soft.At(x, y);
      pixel[0] = static_cast<std::uint8_t>(y / 8);
      pixel[1] = 128;
      pixel[2] = 200;
      pixel[3] = 255;
    }
  }
  const std::string backdrop = LossyWebp(soft);
  ASSERT_LT(backdrop.size(), 12'000u);
  for (const std::string& file : {webp, LossyWebp(Busy(600, 900, 2)), LossyWebp(opaque), backdrop}) {
    const auto whole = Image::Decode(file);
    ASSERT_TRUE(whole);
    PictureReader reader(file);
    int steps = 1;
    for (; !reader.Step(1e-4); ++steps) ASSERT_LT(steps, 100000);
    // A slice of a tenth of a millisecond decodes a few rows, however few bytes they take.
    EXPECT_GT(steps, 3) << file.size() << " bytes";
    EXPECT_EQ(reader.Bytes(), whole->rgba.size());
    const auto sliced = reader.Take();
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->width, whole->width);
    EXPECT_EQ(sliced->rgba, whole->rgba);
  }

  const struct {
    const char* kind;
    std::string bytes;
    bool readable;
  } files[] = {
      {"cut short", webp.substr(0, webp.size() / 2), false},
      {"not a picture", "RIFF....WEBPVP8L nonsense", false},
      {"a PNG, in one step", Busy(30, 20, 2).EncodePng(), true},
  };
  for (const auto& [kind, bytes, readable] : files) {
    PictureReader broken(bytes);
    while (!broken.Step(1e-4)) {
    }
    EXPECT_EQ(broken.Take().has_value(), readable) << kind;
  }
}

class PicturesAheadTest : public EngineTest {
 protected:
  PicturesAheadTest() {
    Display::UseOffscreen(576);
    PicturesAhead::Within(kLimit);
  }
  ~PicturesAheadTest() override {
    PicturesAhead::Expect({});
    PicturesAhead::Within(0);
    Scene::Clear();
  }

  /// A picture as large as the screen, from a file of its own.
  std::shared_ptr<Texture> Picture(const std::string& name, int seed, glm::ivec2 pixels = {540, 960}) {
    const auto file = DataFolder() / (name + ".webp");
    EXPECT_TRUE(ReplaceFile(file, LosslessWebp(Busy(pixels.x, pixels.y, seed))));
    return std::make_shared<Texture>(kScreenSize, file);
  }

  static void ReadAll() {
    for (int frame = 0; PicturesAhead::Waiting() > 0 && frame < 10000; ++frame) PicturesAhead::Step(0.002);
  }

  static constexpr std::size_t kPicture = 4 * 540 * 960, kLimit = kPicture;
};

TEST_F(PicturesAheadTest, WhatWasReadAheadIsDrawnWithoutItsFileAndThenLetGo) {
  const auto picture = Picture("kitchen", 3);
  PicturesAhead::Expect({picture, picture});
  PicturesAhead::Step(1e-4);
  EXPECT_EQ(PicturesAhead::Waiting(), 1u);
  ReadAll();
  EXPECT_EQ(PicturesAhead::Bytes(), kPicture);

  // The frame that draws it reads no file: the pixels came before it.
  std::filesystem::remove(DataFolder() / "kitchen.webp");
  Scene::Interface().AddChild("Background").Add<Sprite>().SetTexture(picture);
  const Image shot = Renderer::Screenshot();
  const std::uint8_t* middle = shot.At(shot.width / 2, shot.height / 2);
  const Image drawn = Busy(540, 960, 3);
  const std::uint8_t* was = drawn.At(270, 480);
  for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(middle[channel], was[channel], 40) << channel;
  EXPECT_TRUE(picture->IsUploaded());
  EXPECT_EQ(PicturesAhead::Bytes(), 0u);
  // Drawn, it asks for nothing more.
  EXPECT_TRUE(picture->ReadAhead(1));
  EXPECT_EQ(picture->BytesAhead(), 0u);
}

TEST_F(PicturesAheadTest, AFrameReadsInWhatItLeavesOfItsTimeAndARunOfBusyFramesStillReadsNowAndThen) {
  constexpr double kFrame = 1.0 / 60;
  const auto kitchen = Picture("kitchen", 3), washroom = Picture("washroom", 4);
  PicturesAhead::Within(2 * kPicture);
  PicturesAhead::Expect({kitchen, washroom});
  // Frames that take all their time, or nearly, read nothing, until a few of them in a row have passed.
  const double busy[] = {kFrame, kFrame - PicturesAhead::kSpareSeconds, 2 * kFrame};
  for (int frame = 1; frame < PicturesAhead::kBusyFrames; ++frame) {
    EXPECT_EQ(PicturesAhead::StepAfter(kFrame, busy[frame % 3]), 0) << frame;
  }
  EXPECT_EQ(kitchen->BytesAhead(), 0u);
  EXPECT_GT(PicturesAhead::StepAfter(kFrame, kFrame), 0);
  EXPECT_GT(kitchen->BytesAhead(), 0u);
  // A frame with time to spare reads in it, less what the browser needs and at most a slice, and a run of busy frames
  // starts again.
  EXPECT_DOUBLE_EQ(PicturesAhead::StepAfter(kFrame, 0.012), kFrame - 0.012 - PicturesAhead::kSpareSeconds);
  EXPECT_DOUBLE_EQ(PicturesAhead::StepAfter(kFrame, 0), PicturesAhead::kSliceSeconds);
  for (int frame = 1; frame < PicturesAhead::kBusyFrames; ++frame) {
    EXPECT_EQ(PicturesAhead::StepAfter(kFrame, kFrame), 0) << frame;
  }

  // Busy frames alone read everything in time.
  int frames = 0;
  for (; PicturesAhead::Waiting() > 0; ++frames) {
    ASSERT_LT(frames, 100000);
    PicturesAhead::StepAfter(kFrame, kFrame);
  }
  EXPECT_EQ(washroom->BytesAhead(), kPicture);
  // A frame that leaves much time reads a whole picture in it.
  const auto bedroom = Picture("bedroom", 5);
  PicturesAhead::Expect({bedroom});
  PicturesAhead::StepAfter(10, 0);
  EXPECT_EQ(PicturesAhead::Waiting(), 0u);
  EXPECT_EQ(bedroom->BytesAhead(), kPicture);
}

TEST_F(PicturesAheadTest, WhatDoesNotFitWaitsForWhatCameBeforeAndWhatIsNoLongerExpectedIsLetGo) {
  const auto bathroom = Picture("bathroom", 4), bedroom = Picture("bedroom", 5), nursery = Picture("nursery", 6);
  PicturesAhead::Expect({bathroom, bedroom});
  ReadAll();
  EXPECT_EQ(PicturesAhead::Waiting(), 1u);
  EXPECT_EQ(bathroom->BytesAhead(), kPicture);
  EXPECT_EQ(bedroom->BytesAhead(), 0u);

  Scene::Interface().AddChild("Background").Add<Sprite>().SetTexture(bathroom);
  Renderer::DrawFrame();
  ReadAll();
  EXPECT_EQ(PicturesAhead::Waiting(), 0u);
  EXPECT_EQ(bedroom->BytesAhead(), kPicture);

  PicturesAhead::Expect({nursery});
  EXPECT_EQ(bedroom->BytesAhead(), 0u);
  ReadAll();
  EXPECT_EQ(nursery->BytesAhead(), kPicture);
  // A picture whose pixels are replaced forgets what was read of the old ones.
  nursery->Repaint([] { return Image::Blank(2, 2); });
  EXPECT_EQ(nursery->BytesAhead(), 0u);
}

TEST_F(PicturesAheadTest, OneExpectedSoonerThanWhatWasReadTakesItsRoom) {
  const auto bedroom = Picture("bedroom", 5), nursery = Picture("nursery", 6), kitchen = Picture("kitchen", 3);
  PicturesAhead::Expect({bedroom});
  ReadAll();
  ASSERT_EQ(bedroom->BytesAhead(), kPicture);
  // What was read for later is let go for what is now expected first, which would otherwise wait for it to be drawn.
  PicturesAhead::Expect({nursery, kitchen, bedroom});
  ReadAll();
  EXPECT_EQ(nursery->BytesAhead(), kPicture);
  EXPECT_EQ(kitchen->BytesAhead(), 0u);
  EXPECT_EQ(bedroom->BytesAhead(), 0u);
  EXPECT_EQ(PicturesAhead::Waiting(), 2u);
}

TEST_F(PicturesAheadTest, APictureAsLargeAsOneDrawnFromACopyIsCopiedAheadAsThatOneWasAndDrawsAsIfReadInItsFrame) {
  // A window that shows the pictures smaller than they are, which draws them from copies of the size it shows: of the
  // pictures themselves, and of them halved.
  Display::UseOffscreen(360);
  Sprite& background = Scene::Interface().AddChild("Background").Add<Sprite>();
  for (const glm::ivec2 pixels : {glm::ivec2(540, 960), glm::ivec2(1200, 2134)}) {
    background.SetTexture(Picture("living_room", 1, pixels));
    Renderer::DrawFrame();
    const struct {
      const char* drawn;
      Vec3 at;
      float scale;
    } cases[] = {
        {"as the one before", Vec3(0), 1},
        {"larger, elsewhere, from the file again", Vec3(13.3f, -7.6f, 0), 1.1f},
    };
    for (const auto& [drawn, at, scale] : cases) {
      const auto kitchen = Picture("kitchen", 2, pixels);
      PicturesAhead::Expect({kitchen});
      ReadAll();
      // The copy is all that is kept of it: the window's pixels and a rim.
      EXPECT_EQ(kitchen->BytesAhead(), 4u * 362 * 642) << drawn << " " << pixels.x;
      if (scale == 1) std::filesystem::remove(DataFolder() / "kitchen.webp");
      background.object().position = at;
      background.object().SetScale(scale);
      background.SetTexture(kitchen);
      const Image ahead = Renderer::Screenshot();
      EXPECT_EQ(kitchen->BytesAhead(), 0u) << drawn << " " << pixels.x;
      background.SetTexture(Picture("kitchen_read_in_its_frame", 2, pixels));
      EXPECT_EQ(ahead.rgba, Renderer::Screenshot().rgba) << drawn << " " << pixels.x;
      background.object().position = Vec3(0);
      background.object().SetScale(1);
    }
  }
}

TEST_F(PicturesAheadTest, APictureDrawnAtAnotherSizeIsDrawnFromTheLevelItHasUntilTheOneItWantsIsMadeAfterFrames) {
  // A page of two parts, as the packer lays them, and a picture of its own too small to be drawn from a copy.
  constexpr float kBaked = 1080.f / 576;
  const auto page = [&](const std::string& name) {
    EXPECT_TRUE(ReplaceFile(DataFolder() / name, LosslessWebp(Busy(512, 256, 8))));
    auto whole = std::make_shared<Texture>(Vec2(512, 256) / kBaked, DataFolder() / name);
    auto part = std::make_shared<Texture>(Vec2(240), whole, Rect{Vec2(8), Vec2(248)});
    auto other = std::make_shared<Texture>(Vec2(240), whole, Rect{Vec2(264, 8), Vec2(504, 248)});
    return std::pair(whole, std::pair(part, other));
  };
  const auto own = [&](const std::string& name) {
    EXPECT_TRUE(ReplaceFile(DataFolder() / name, LosslessWebp(Busy(300, 240, 9))));
    auto picture = std::make_shared<Texture>(Vec2(240), DataFolder() / name);
    return std::pair(picture, std::pair(picture, picture));
  };
  const struct {
    const char* kind;
    std::function<std::pair<std::shared_ptr<Texture>, std::pair<std::shared_ptr<Texture>, std::shared_ptr<Texture>>>(
        const std::string&)>
        make;
  } cases[] = {{"a part of a page", page}, {"a picture of its own", own}};
  for (const auto& [kind, make] : cases) {
    const auto [whole, parts] = make("drawn.webp");
    Sprite& sprite = Scene::Interface().AddChild("Drawn").Add<Sprite>();
    sprite.SetTexture(parts.first);
    const Image sharp = Renderer::Screenshot();
    const std::size_t sharpest = whole->UploadedBytes();
    const auto frames = [&](int count, float from, float to) {
      for (int frame = 0; frame < count; ++frame) {
        sprite.object().SetScale(from + (to - from) * frame / std::max(1, count - 1));
        RunFrames(1);
        Renderer::DrawFrame();
      }
    };
    // A size that changes in each frame, as in a zoom, makes no level.
    frames(30, 0.9f, 0.2f);
    EXPECT_TRUE(Texture::MakeLevelsAhead(0)) << kind;
    EXPECT_EQ(whole->UploadedBytes(), sharpest) << kind;

    // Drawn a quarter as large, without its file, it is drawn from the level that it has.
    std::filesystem::rename(DataFolder() / "drawn.webp", DataFolder() / "away.webp");
    sprite.object().SetScale(0.22f);
    const Image stand_in = Renderer::Screenshot();
    sprite.object().SetScale(0);
    EXPECT_NE(stand_in.rgba, Renderer::Screenshot().rgba) << kind;
    EXPECT_EQ(whole->UploadedBytes(), sharpest) << kind;

    // Resting at that size, it wants its level, which is made after frames.
    std::filesystem::rename(DataFolder() / "away.webp", DataFolder() / "drawn.webp");
    frames(40, 0.22f, 0.22f);
    int slices = 0;
    for (; !Texture::MakeLevelsAhead(1e-4); ++slices) ASSERT_LT(slices, 100000) << kind;
    EXPECT_GT(slices, 3) << kind;
    const Image ahead = Renderer::Screenshot();
    EXPECT_NE(ahead.rgba, stand_in.rgba) << kind;
    // Long drawn without it, the sharpest level stays while the halved one is drawn, as it was drawn at its size.
    frames(80, 0.22f, 0.22f);
    EXPECT_EQ(whole->UploadedBytes(), sharpest + sharpest / 16) << kind;

    // Back at its size, it is drawn sharp from its first frame, and the halved level goes once it is not drawn.
    sprite.object().SetScale(1);
    for (int frame = 0; frame < 3; ++frame) {
      RunFrames(1);
      EXPECT_TRUE(sharp.rgba == Renderer::Screenshot().rgba) << kind << ", frame " << frame;
    }
    frames(80, 1, 1);
    EXPECT_EQ(whole->UploadedBytes(), sharpest) << kind;

    // It is what a frame that makes the level itself draws.
    sprite.object().SetScale(0.22f);
    PicturesAhead::Within(0);
    const auto [again, again_parts] = make("in_its_frame.webp");
    sprite.SetTexture(again_parts.first);
    EXPECT_TRUE(ahead.rgba == Renderer::Screenshot().rgba) << kind;
    PicturesAhead::Within(kLimit);
    Scene::Clear();
  }
}

TEST_F(PicturesAheadTest, APictureDrawnSmallLetsGoOfTheSharpestLevelThatStoodInAndKeepsTheOneThatItWasDrawnFrom) {
  ASSERT_TRUE(ReplaceFile(DataFolder() / "icon.webp", LosslessWebp(Busy(300, 240, 9))));
  const auto icon = std::make_shared<Texture>(Vec2(240), DataFolder() / "icon.webp");
  Sprite& sprite = Scene::Interface().AddChild("Icon").Add<Sprite>();
  sprite.SetTexture(icon);
  const auto rest = [&](float scale) {
    sprite.object().SetScale(scale);
    for (int frame = 0; frame < 40; ++frame) {
      RunFrames(1);
      Renderer::DrawFrame();
    }
    for (int slices = 0; !Texture::MakeLevelsAhead(1e-3); ++slices) ASSERT_LT(slices, 100000);
    for (int frame = 0; frame < 80; ++frame) {
      RunFrames(1);
      Renderer::DrawFrame();
    }
  };
  // Its sharpest level, uploaded first, stands in until the halved one that it wants is made after frames.
  sprite.object().SetScale(0.4f);
  Renderer::DrawFrame();
  const std::size_t sharpest = icon->UploadedBytes();
  rest(0.4f);
  EXPECT_EQ(icon->UploadedBytes(), sharpest / 4);
  const Image halved = Renderer::Screenshot();

  // Drawn smaller still, it keeps that level, and is drawn from it as soon as it is as large again.
  rest(0.22f);
  EXPECT_EQ(icon->UploadedBytes(), sharpest / 4 + sharpest / 16);
  sprite.object().SetScale(0.4f);
  EXPECT_TRUE(halved.rgba == Renderer::Screenshot().rgba);
}

TEST_F(PicturesAheadTest, APictureDrawnFromACopyThatRestsElsewhereGetsItsNewCopyAfterFrames) {
  // A window that shows the pictures smaller than they are, which draws them from copies of the size it shows.
  Display::UseOffscreen(360);
  Sprite& background = Scene::Interface().AddChild("Background").Add<Sprite>();
  const auto picture = Picture("bedroom", 5);
  background.SetTexture(picture);
  Renderer::DrawFrame();
  const std::size_t copy = picture->UploadedBytes();
  ASSERT_LT(copy, kPicture / 2);

  // Moved between pixels, without its file, it rests there and is drawn from the copy that it has meanwhile.
  std::filesystem::rename(DataFolder() / "bedroom.webp", DataFolder() / "away.webp");
  background.object().position = Vec3(0.4f, -0.3f, 0);
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    Renderer::DrawFrame();
  }
  EXPECT_EQ(picture->UploadedBytes(), copy);
  std::filesystem::rename(DataFolder() / "away.webp", DataFolder() / "bedroom.webp");
  int slices = 0;
  for (; !Texture::MakeLevelsAhead(1e-4); ++slices) ASSERT_LT(slices, 100000);
  EXPECT_GT(slices, 3);
  const Image ahead = Renderer::Screenshot();
  EXPECT_EQ(picture->UploadedBytes(), copy);

  // It is what a frame that makes the copy itself draws.
  PicturesAhead::Within(0);
  background.SetTexture(Picture("bedroom_in_its_frame", 5));
  EXPECT_TRUE(ahead.rgba == Renderer::Screenshot().rgba);
}

TEST_F(PicturesAheadTest, WithoutRoomForItNothingIsRead) {
  PicturesAhead::Within(0);
  const auto picture = Picture("music", 7);
  PicturesAhead::Expect({picture});
  ReadAll();
  EXPECT_EQ(PicturesAhead::Waiting(), 0u);
  EXPECT_EQ(picture->BytesAhead(), 0u);
}

TEST_F(PicturesAheadTest, APictureStillOnItsWayIsPassedOverUnaskedAndAskedForOnceItIsDrawn) {
  // The kitchen's file has not come. What asks for a file puts it before the others that are on their way, which
  // reading ahead must not do: the rooms expected next would come before the one most likely to be opened.
  static std::set<std::string> asked;
  static std::string late;
  asked.clear();
  Arrivals::Use({.of = [](const std::vector<std::string>&) { return Arrivals::State::kHere; },
                 .coming = [](std::string_view, std::string_view) { return std::vector<std::string>{}; },
                 .here =
                     [](const std::vector<std::string>& files) {
                       asked.insert(files.begin(), files.end());
                       return std::find(files.begin(), files.end(), late) == files.end();
                     },
                 .here_unasked =
                     [](const std::vector<std::string>& files) {
                       return std::find(files.begin(), files.end(), late) == files.end();
                     }});
  const auto kitchen = Picture("kitchen", 8), washroom = Picture("washroom", 9);
  late = (DataFolder() / "kitchen.webp").lexically_relative(Resources::ProgramFolder()).generic_string();
  PicturesAhead::Expect({kitchen, washroom});
  ReadAll();
  EXPECT_EQ(PicturesAhead::Waiting(), 0u);
  EXPECT_EQ(kitchen->BytesAhead(), 0u);
  EXPECT_EQ(washroom->BytesAhead(), kPicture);
  EXPECT_TRUE(asked.empty());

  // Drawn, it is asked for, although reading ahead has just looked.
  Scene::Interface().AddChild("Background").Add<Sprite>().SetTexture(kitchen);
  Renderer::Screenshot();
  EXPECT_TRUE(asked.contains(late));
  EXPECT_FALSE(kitchen->IsUploaded());
  Arrivals::Use({.of = [](const std::vector<std::string>&) { return Arrivals::State::kHere; },
                 .coming = [](std::string_view, std::string_view) { return std::vector<std::string>{}; }});
}

}  // namespace
}  // namespace engine
