#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/pictures_ahead.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kWhite{1, 1, 1};

/// A background's proportions at a tenth of its pixels, with fine stripes that any softening would blur, a clear
/// border with soft edges, and a hole.
Image Striped(int width, int height) {
  Image image = Image::Blank(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t* pixel = image.At(x, y);
      const int edge = std::min({x, y, width - 1 - x, height - 1 - y});
      pixel[0] = (x / 2 + y) % 3 == 0 ? 250 : 20;
      pixel[1] = static_cast<std::uint8_t>(x * 255 / width);
      pixel[2] = (y / 3) % 2 ? 200 : 40;
      pixel[3] = edge < 6 ? static_cast<std::uint8_t>(edge * 40) : (std::abs(x - width / 2) < 20 ? 0 : 255);
    }
  }
  return image;
}

class TextureSizeTest : public EngineTest {
 protected:
  TextureSizeTest() : _texture(Texture::FromImage(Striped(1080, 1920))) {
    Display::UseOffscreen(576);
    Scene::Interface().AddChild("Paper").Add<Fill>(kScreenSize, kWhite).object().depth = -100;
    _texture->size = kScreenSize;
    _sprite = &Scene::Interface().AddChild("Background").Add<Sprite>();
    _sprite->SetTexture(_texture);
    _sprite->size = kScreenSize;
  }
  ~TextureSizeTest() override {
    Quality::SetLevel(2);
    Scene::Clear();
  }

  /// The largest difference of a channel between two screenshots.
  static int Difference(const Image& a, const Image& b) {
    int most = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) most = std::max(most, std::abs(a.rgba[i] - b.rgba[i]));
    return most;
  }

  std::shared_ptr<Texture> _texture;
  Sprite* _sprite;
};

constexpr std::size_t kFull = 4 * 1080 * 1920;

TEST_F(TextureSizeTest, APictureDrawnSmallerIsKeptAsTheWindowShowsItAndDrawsTheSame) {
  const struct {
    const char* placement;
    Vec2 at;
    float scale;
  } cases[] = {
      {"the whole screen", {0, 0}, 1},
      {"larger, between pixels", {0.3f, -0.45f}, 1.1f},
      {"smaller, between pixels, from a halved level", {40.6f, 17.2f}, 0.7f},
  };
  for (const auto& [placement, at, scale] : cases) {
    _sprite->object().position = Vec3(at, 0);
    _sprite->object().SetScale(scale);
    Quality::SetLevel(2);
    Texture::ReleaseAll();
    const Image fitted = Renderer::Screenshot();
    EXPECT_LT(_texture->UploadedBytes(), kFull * scale * scale * 0.3f) << placement;
    // A higher quality draws from the whole picture.
    Quality::SetLevel(3);
    const Image whole = Renderer::Screenshot();
    EXPECT_EQ(_texture->UploadedBytes(), scale < 1 ? kFull / 4 : kFull) << placement;
    EXPECT_LE(Difference(fitted, whole), 2) << placement;
  }
}

TEST_F(TextureSizeTest, MovedBetweenPixelsBeforeItRestsItsCopyIsFiltered) {
  const Image resting = Renderer::Screenshot();
  const std::size_t copy = _texture->UploadedBytes();
  _sprite->object().position = Vec3(0.4f, 0, 0);
  RunFrames(1);
  const Image moved = Renderer::Screenshot();
  EXPECT_EQ(_texture->UploadedBytes(), copy);
  // Unfiltered, each pixel would take the copy's nearest to it, the same as before it moved.
  EXPECT_GT(Difference(moved, resting), 40);
}

TEST_F(TextureSizeTest, DrawnLargerItGoesBackToTheWholePictureUntilItRestsAndAResizeKeepsItSharp) {
  const auto frames = [](int count) {
    for (int i = 0; i < count; ++i) {
      RunFrames(1);
      Renderer::DrawFrame();
    }
  };
  Renderer::DrawFrame();
  const std::size_t copy = _texture->UploadedBytes();
  EXPECT_LT(copy, kFull / 3);

  // A zoom draws it larger than the copy at once; a zoom that has ended is kept at its new size.
  for (float scale = 1.02f; scale < 1.3f; scale += 0.04f) {
    _sprite->object().SetScale(scale);
    frames(1);
    EXPECT_EQ(_texture->UploadedBytes(), kFull) << scale;
  }
  frames(40);
  EXPECT_GT(_texture->UploadedBytes(), copy);
  EXPECT_LT(_texture->UploadedBytes(), kFull * 0.6f);
  _sprite->object().SetScale(1);
  frames(40);
  EXPECT_EQ(_texture->UploadedBytes(), copy);

  // A wider window, or a phone's of 412 points at 2.6 pixels each, shows more of it.
  for (const int width : {800, 1071, 576}) {
    Display::UseOffscreen(width);
    const Image shown = Renderer::Screenshot();
    EXPECT_EQ(_texture->UploadedBytes() == kFull, width > 0.9f * 1080) << width;
    Quality::SetLevel(3);
    EXPECT_LE(Difference(shown, Renderer::Screenshot()), 2) << width;
    Quality::SetLevel(2);
  }
}

TEST_F(TextureSizeTest, APictureShownLargeAndSmallAtOnceIsReadOnceAndKeepsItsCopy) {
  int reads = 0;
  _texture->Repaint([&reads, image = Striped(1080, 1920)] {
    ++reads;
    return image;
  });
  Sprite& thumbnail = Scene::Interface().AddChild("Thumbnail", {200, 400}).Add<Sprite>();
  thumbnail.SetTexture(_texture);
  thumbnail.size = kScreenSize / 6.f;
  for (int i = 0; i < 60; ++i) {
    RunFrames(1);
    Renderer::DrawFrame();
  }
  EXPECT_EQ(reads, 2);
  // The copy, and the level that the thumbnail is drawn from.
  EXPECT_LT(_texture->UploadedBytes(), kFull / 3);
}

TEST_F(TextureSizeTest, APictureKeptOutOfViewKeepsItsCopyForWhenItIsShownAgain) {
  int reads = 0;
  _texture->Repaint([&reads, image = Striped(1080, 1920)] {
    ++reads;
    return image;
  });
  Renderer::DrawFrame();
  const std::size_t copy = _texture->UploadedBytes();
  Texture::KeepIdleWithin(64 << 20);
  _sprite->object().SetActive(false);
  for (int i = 0; i < 120; ++i) {
    RunFrames(1);
    Renderer::DrawFrame();
  }
  _sprite->object().SetActive(true);
  Renderer::DrawFrame();
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(_texture->UploadedBytes(), copy);
  Texture::KeepIdleWithin(0);
}

TEST_F(TextureSizeTest, APictureThatGrowsIsDrawnFromTheLevelThatItHasAndAtRestAsIfMadeInItsFrame) {
  _sprite->object().SetActive(false);
  constexpr float kBaked = 1080.f / 576;
  const auto write = [&](const std::string& name, int width, int height) {
    EXPECT_TRUE(ReplaceFile(DataFolder() / name, Striped(width, height).EncodePng()));
    return DataFolder() / name;
  };
  // A part of a page, which is decoded whole and halved, and a picture of its own, decoded a row at a time into its
  // level, as wide as the part, so that both want their sharpest level from the same size.
  const auto page = [&](const std::string& name) {
    auto whole = std::make_shared<Texture>(Vec2(512, 256) / kBaked, write(name, 512, 256));
    return std::pair(whole, std::make_shared<Texture>(Vec2(240), whole, Rect{Vec2(8), Vec2(248)}));
  };
  const auto own = [&](const std::string& name) {
    auto picture = std::make_shared<Texture>(Vec2(240), write(name, 240, 192));
    return std::pair(picture, picture);
  };
  const auto [page_whole, page_part] = page("page.png");
  const auto [own_whole, own_part] = own("own.png");
  Sprite* sprites[2];
  for (int i = 0; i < 2; ++i) {
    sprites[i] = &Scene::Interface().AddChild(i ? "Own" : "Part", {i ? 150.f : -150.f, 0}).Add<Sprite>();
    sprites[i]->SetTexture(i ? own_part : page_part);
  }
  const auto frame = [&](float scale) {
    for (Sprite* sprite : sprites) sprite->object().SetScale(scale);
    RunFrames(1);
    Renderer::DrawFrame();
    PicturesAhead::Step();
  };
  frame(0.4f);
  const std::size_t halved[] = {page_whole->UploadedBytes(), own_whole->UploadedBytes()};

  // Growing to its size as a popup opens, it is drawn from its halved level, and its file is not read again.
  for (const char* file : {"page.png", "own.png"}) std::filesystem::rename(DataFolder() / file, DataFolder() / "away");
  for (int step = 1; step <= 12; ++step) frame(0.4f + 0.6f * step / 12);
  EXPECT_EQ(page_whole->UploadedBytes(), halved[0]);
  EXPECT_EQ(own_whole->UploadedBytes(), halved[1]);
  std::filesystem::remove(DataFolder() / "away");
  write("page.png", 512, 256);
  write("own.png", 240, 192);

  // Resting there, it gets the level that it wants after a frame, one picture after each frame.
  int frames = 0;
  const auto made = [&] {
    return (page_whole->UploadedBytes() > halved[0]) + (own_whole->UploadedBytes() > halved[1]);
  };
  while (made() == 0 && frames < 60) frame(1), ++frames;
  EXPECT_EQ(made(), 1);
  frame(1);
  EXPECT_EQ(made(), 2);
  const Image rested = Renderer::Screenshot();

  // It is what the same pictures draw when they are made at that size in their frame.
  const auto [new_page, new_page_part] = page("new_page.png");
  const auto [new_own, new_own_part] = own("new_own.png");
  sprites[0]->SetTexture(new_page_part);
  sprites[1]->SetTexture(new_own_part);
  EXPECT_TRUE(rested.rgba == Renderer::Screenshot().rgba);
  EXPECT_EQ(new_page->UploadedBytes(), 4 * halved[0]);
  EXPECT_EQ(new_own->UploadedBytes(), 4 * halved[1]);
}

}  // namespace
}  // namespace engine
