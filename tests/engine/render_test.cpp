#include <array>
#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/coverage.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1};

class RenderTest : public EngineTest {
 protected:
  RenderTest() {
    Display::UseOffscreen(576);
    Box(Scene::Interface(), {0, 0}, kScreenSize, kWhite).depth = -100;
  }
  // What one test showed would otherwise be drawn in the next when they share a process.
  ~RenderTest() override { Scene::Clear(); }
  static Object& Box(Object& parent, Vec2 at, Vec2 size, Color color) {
    return parent.AddChild("Box", at).Add<Fill>(size, color).object();
  }
  /// Colours that change from pixel to pixel, so that a picture filtered or placed a little otherwise shows it.
  static std::shared_ptr<Texture> Stripes(std::uint8_t alpha = 255) {
    Image stripes = Image::Blank(37, 23);
    for (int y = 0; y < stripes.height; ++y) {
      for (int x = 0; x < stripes.width; ++x) {
        std::uint8_t* pixel = stripes.At(x, y);
        pixel[0] = static_cast<std::uint8_t>(x * 7), pixel[1] = static_cast<std::uint8_t>(y * 11), pixel[3] = alpha;
        pixel[2] = static_cast<std::uint8_t>((x + y) % 2 ? 40 : 220);
      }
    }
    return Texture::FromImage(stripes);
  }
  static Object& Picture(Object& parent, Vec2 at, Vec2 size, std::shared_ptr<Texture> texture = Stripes()) {
    Sprite& sprite = parent.AddChild("Picture", at).Add<Sprite>();
    sprite.SetTexture(std::move(texture));
    sprite.size = size;
    return sprite.object();
  }
  struct Popup {
    Object &mover, &veil, &panel;
  };
  /// A picture that moves, under a popup: a veil over the whole canvas, a panel and a picture on it.
  static Popup UnderAPopup() {
    Object& mover = Picture(Scene::Interface(), {-150, 250}, {90, 130});
    Object& popup = Scene::Interface().AddChild("Popup");
    popup.depth = 10;
    Object& veil = Box(popup, {0, 0}, kScreenSize * 3.f, Color::Hex(0x241650, 0.72f));
    Object& panel = Box(popup, {0, -50}, {300, 300}, kGreen);
    Picture(popup, {20, -40}, {120, 80});
    return {mover, veil, panel};
  }
  /// The colour at a canvas point, as 0xRRGGBB.
  static int At(const Image& shot, int x, int y) {
    const std::uint8_t* pixel = shot.At(288 + x, 512 - y);
    return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
};

TEST_F(RenderTest, DepthOrdersBothCamerasAndClipsAndAlphaAreInherited) {
  Box(Scene::Interface(), {0, 0}, {200, 200}, kRed).depth = -1;
  Box(Scene::Stage(), {0, 0}, {100, 100}, kGreen);
  Object& panel = Scene::Interface().AddChild("Panel", {0, 300});
  panel.clip = Rect::Around({0, 0}, {50, 50});
  panel.alpha = 0.5f;
  Box(panel, {0, 0}, {200, 200}, kBlue);

  const Image shot = Renderer::Screenshot();
  EXPECT_EQ(At(shot, 48, 48), 0x00FF00);
  EXPECT_EQ(At(shot, 52, 52), 0xFF0000);
  EXPECT_NEAR(At(shot, 20, 320) >> 16, 128, 2);
  EXPECT_EQ(At(shot, 30, 300), 0xFFFFFF);
  EXPECT_EQ(Image::Decode(shot.EncodePng())->rgba, shot.rgba);
}

TEST_F(RenderTest, SlicedBordersKeepTheirWidthAndClearPixelsLeaveNoFringe) {
  Image frame = Image::Blank(30, 30);
  constexpr std::array<std::uint8_t, 4> kRed{255, 0, 0, 255};
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 30; ++x) {
      if (std::min({x, y, 29 - x, 29 - y}) < 8) std::copy(kRed.begin(), kRed.end(), frame.At(x, y));
    }
  }
  auto texture = Texture::FromImage(frame);
  texture->slice = glm::vec4(10);
  Sprite& sprite = Scene::Interface().AddChild("Frame", {0.5f, 0}).Add<Sprite>();
  sprite.SetTexture(texture);
  sprite.size = {400, 200};

  const Image shot = Renderer::Screenshot();
  EXPECT_EQ(At(shot, 195, 0), 0xFF0000);
  EXPECT_EQ(At(shot, 188, 0), 0xFFFFFF);
  for (int x = 188; x < 196; ++x) EXPECT_GE(At(shot, x, 0) >> 16, 254) << x;
}

TEST_F(RenderTest, TextWrapsAndShrinksToStayInsideItsBox) {
  for (const char* text : {"Hi", "A very long sentence that could never stand on one line of this box", "पाँच"}) {
    Label& label = Scene::Interface().AddChild("Label").Add<Label>(text, 60, kBlue);
    label.size = {200, 80};
    const Image shot = Renderer::Screenshot();
    int inside = 0, outside = 0;
    for (int y = -200; y < 200; ++y) {
      for (int x = -280; x < 280; ++x)
        (std::abs(x) <= 102 && std::abs(y) <= 46 ? inside : outside) += At(shot, x, y) != 0xFFFFFF;
    }
    EXPECT_GT(inside, 300) << text;
    EXPECT_EQ(outside, 0) << text;
    label.object().Destroy();
  }
}

TEST_F(RenderTest, ALargeTextureIsReadOnFirstUseAndLetGoOutOfView) {
  int reads = 0;
  Sprite& sprite = Scene::Stage().AddChild("Background").Add<Sprite>();
  sprite.SetTexture(std::make_shared<Texture>(kScreenSize, [&] { return ++reads, Image::Blank(9, 16); }));
  EXPECT_EQ(reads, 0);
  for (bool shown : {true, true, false, true}) {
    sprite.SetActive(shown);
    RunFor(2);
    Renderer::DrawFrame();
  }
  EXPECT_EQ(reads, 2);
}

TEST_F(RenderTest, TheRoomUnderAStillVeilIsDrawnOnceAndLooksTheSameWhereItMoves) {
  Picture(Scene::Interface(), {0, 0}, kScreenSize).depth = -50;
  auto [mover, veil, panel] = UnderAPopup();

  const Image first = Renderer::Screenshot();
  const float drawn_whole = Renderer::ScreensFilled();
  for (int frame = 0; frame < 6; ++frame) Renderer::DrawFrame();
  const Image still = Renderer::Screenshot();
  EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.7f);
  EXPECT_EQ(still.rgba, first.rgba);

  // What moves under the veil, and what the popup hides of the room as it moves, is drawn anew where it lies.
  for (Vec3 step : {Vec3(7.3f, 3.1f, 0), Vec3(0, 0, 0), Vec3(0.4f, -60, 0)}) {
    mover.position += step;
    panel.position.x += 40;
    const Image moved = Renderer::Screenshot();
    EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.5f);
    // Without a veil for a frame, nothing is kept, and the next frame draws the room whole.
    veil.Hide();
    Renderer::DrawFrame();
    veil.Show();
    EXPECT_EQ(moved.rgba, Renderer::Screenshot().rgba) << step.x << ", " << step.y;
    EXPECT_FLOAT_EQ(Renderer::ScreensFilled(), drawn_whole);
    for (int frame = 0; frame < 6; ++frame) Renderer::DrawFrame();
  }
}

TEST_F(RenderTest, TheRoomKeptUnderAVeilInAWindowWithBarsIsTheRoomDrawnWhole) {
  // A wide window, where the canvas is drawn beside bars, at a scale that puts its edges between pixels.
  Display::UseOffscreen(1200, 600);
  Picture(Scene::Interface(), {0, 0}, kScreenSize).depth = -50;
  Picture(Scene::Interface(), {0, 100}, {500, 700}, Stripes(140)).depth = -40;
  auto [mover, veil, panel] = UnderAPopup();

  const float drawn_whole = (Renderer::DrawFrame(), Renderer::ScreensFilled());
  for (Vec3 step : {Vec3(0), Vec3(7.3f, 3.1f, 0)}) {
    mover.position += step;
    panel.position.x += step.x;
    for (int frame = 0; frame < 6; ++frame) Renderer::DrawFrame();
    const Image kept = Renderer::Screenshot();
    EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.5f);
    // Without a veil for a frame, nothing is kept, and the next frame draws the room whole.
    veil.Hide();
    Renderer::DrawFrame();
    veil.Show();
    const Image whole = Renderer::Screenshot();
    EXPECT_FLOAT_EQ(Renderer::ScreensFilled(), drawn_whole);
    ASSERT_EQ(kept.width, whole.width);
    ASSERT_EQ(kept.height, whole.height);
    EXPECT_TRUE(kept.rgba == whole.rgba) << step.x;
  }
}

TEST_F(RenderTest, TheRoomUnderACutScenesDuskIsKeptWhileAFigureMovesInFrontOfIt) {
  Picture(Scene::Interface(), {0, 0}, kScreenSize).depth = -50;
  Picture(Scene::Interface(), {0, 100}, {500, 700}, Stripes(140)).depth = -40;
  // A white picture, tinted and faded in, and placed a little off the canvas's grid, as a cut-scene's dusk is.
  Image white = Image::Blank(9, 16);
  std::fill(white.rgba.begin(), white.rgba.end(), 255);
  Object& dusk = Picture(Scene::Interface(), {0, 0.4f}, kScreenSize * 1.5f, Texture::FromImage(white));
  dusk.Get<Sprite>()->SetColor(Color::Hex(0x14123F, 0.6f));
  dusk.depth = -30;
  // In front of the dusk, opaque: what it hides of the room was read too, and is there when it moves on.
  Object& figure = Picture(Scene::Interface(), {-120, 0}, {160, 240});
  Object& spark = Picture(Scene::Interface(), {150, 300}, {30, 30}, Stripes(120));

  const Image first = Renderer::Screenshot();
  const float drawn_whole = Renderer::ScreensFilled();
  for (int frame = 0; frame < 6; ++frame) Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Screenshot().rgba, first.rgba);
  EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.5f);

  for (int frame = 0; frame < 8; ++frame) {
    figure.position += Vec3(23, 9, 0);
    spark.position += Vec3(-5, 3, 0);
    const Image moved = Renderer::Screenshot();
    EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.5f) << frame;
    Display::UseOffscreen(576);
    EXPECT_EQ(moved.rgba, Renderer::Screenshot().rgba) << frame;
    for (int still = 0; still < 6; ++still) Renderer::DrawFrame();
  }
}

TEST_F(RenderTest, ATurnedOpaquePictureLeavesOutWhatItHidesAndChangesNoPixelAroundIt) {
  // Under the white of the fixture, a see-through colour, and a small picture that lies under it whole.
  Box(Scene::Interface(), {0, 100}, {500, 700}, Color::Hex(0x3366AA, 0.5f)).depth = -40;
  Picture(Scene::Interface(), {-40, 60}, {30, 20}).depth = -30;
  const Image room = Renderer::Screenshot();
  const float room_filled = Renderer::ScreensFilled();
  const Vec2 at(-40, 60), half(120, 150);
  Object& figure = Picture(Scene::Interface(), at, half * 2.f);
  const float figure_filled = 4 * half.x * half.y / (kScreenSize.x * kScreenSize.y);
  for (float turn : {4.f, -17.f}) {
    figure.angles.z = turn;
    // On a new display, which keeps nothing of the frames before.
    Display::UseOffscreen(576);
    const Image shot = Renderer::Screenshot();
    EXPECT_LT(Renderer::ScreensFilled(), room_filled + figure_filled - 0.05f) << turn;
    const float c = std::abs(std::cos(glm::radians(turn))), s = std::abs(std::sin(glm::radians(turn)));
    const Vec2 reach = Vec2(half.x * c + half.y * s, half.x * s + half.y * c) + 2.f;
    int around = 0;
    for (int y = -500; y < 500; y += 3) {
      for (int x = -280; x < 280; x += 3) {
        if (std::abs(x - at.x) <= reach.x && std::abs(y - at.y) <= reach.y) continue;
        ++around;
        ASSERT_EQ(At(shot, x, y), At(room, x, y)) << turn << " at " << x << ", " << y;
      }
    }
    EXPECT_GT(around, 20000);
  }
}

TEST_F(RenderTest, ManySeeThroughTurnedPicturesAreLeftOutUnderAnOpaqueBoxAndAllDrawnWhereNoneLies) {
  // Two swarms of small turned see-through pictures, as a firework's sparks are, each of its own picture: the box
  // drawn after them hides the left one whole, and nothing hides the right one.
  const Vec2 spark(20, 14);
  const auto swarm = [&](float x) {
    const std::shared_ptr<Texture> picture = Stripes(128);
    for (int at = 0; at < 40; ++at) {
      Picture(Scene::Interface(), {x + 40.f * (at % 5), -180.f + 45 * (at / 5)}, spark, picture).angles.z = 9.f * at;
    }
  };
  swarm(-230);
  swarm(70);
  const Image before = Renderer::Screenshot();
  const float before_filled = Renderer::ScreensFilled();
  Box(Scene::Interface(), {-150, 0}, {240, 440}, kGreen).depth = 10;
  Display::UseOffscreen(576);
  const Image shot = Renderer::Screenshot();
  // The box takes the place of the white under it, but for a rim of a pixel; and the left swarm is drawn no more.
  const float left_swarm = 40 * spark.x * spark.y / (kScreenSize.x * kScreenSize.y);
  EXPECT_NEAR(Renderer::ScreensFilled(), before_filled - left_swarm, 0.005f);
  for (int y = -250; y < 250; ++y) {
    for (int x = -280; x < 280; ++x) {
      const bool boxed = std::abs(x + 150) < 120 && std::abs(y) < 220;
      if (std::abs(x + 150) == 120 || std::abs(y) == 220) continue;
      ASSERT_EQ(At(shot, x, y), boxed ? 0x00FF00 : At(before, x, y)) << x << ", " << y;
    }
  }
  EXPECT_NE(At(before, -230, -180), 0xFFFFFF);
  EXPECT_NE(At(shot, 70, -180), 0xFFFFFF);
}

TEST_F(RenderTest, WhatAPopupsSolidRowsHideOfTheVeilAndTheRoomIsLeftOutAndNoPixelAroundThemChanges) {
  // A room's colour past the canvas's sides and a picture on it, under a veil; over them rows of a popup laid one under
  // the other, all but the last across the canvas and past its sides, and the last a few pixels short of the right
  // side, whose gap shows the veil. The picture lies partly under the rows.
  Box(Scene::Interface(), {0, 0}, kScreenSize * 1.4f, kBlue).depth = -60;
  Picture(Scene::Interface(), {60, 80}, {200, 300}).depth = -50;
  Object& popup = Scene::Interface().AddChild("Popup");
  popup.depth = 10;
  Box(popup, {0, 0}, kScreenSize * 3.f, Color::Hex(0x241650, 0.72f));
  Display::UseOffscreen(576);
  const Image veiled = Renderer::Screenshot();
  const float veiled_filled = Renderer::ScreensFilled();
  constexpr int kRows = 6, kRowHeight = 60, kShort = 5;
  for (int row = 0; row < kRows; ++row) {
    const float width = row < kRows - 1 ? kScreenSize.x + 40 : kScreenSize.x - 2 * kShort;
    Box(popup, {row < kRows - 1 ? 0.f : -kShort, 400 - kRowHeight * row}, {width, kRowHeight}, kGreen);
  }
  Display::UseOffscreen(576);
  const Image shot = Renderer::Screenshot();
  // What the rows cover of the canvas, and of the veil and the room's colour under them, which are drawn no more.
  const float rows = kRows * kRowHeight * kScreenSize.x / (kScreenSize.x * kScreenSize.y);
  EXPECT_LT(Renderer::ScreensFilled(), veiled_filled + rows - 1.7f * rows);
  const int top = 400 + kRowHeight / 2, bottom = 400 - kRowHeight * (kRows - 1) - kRowHeight / 2;
  for (int y = -510; y < 510; ++y) {
    for (int x = -288; x < 288; ++x) {
      const bool in_rows = y > bottom && y < top && (y > bottom + kRowHeight || x < 288 - 2 * kShort - 1);
      const bool edge = std::abs(y - top) <= 1 || std::abs(y - bottom) <= 1 ||
                        (y < bottom + kRowHeight + 2 && std::abs(x - (288 - 2 * kShort)) <= 1);
      if (edge) continue;
      ASSERT_EQ(At(shot, x, y), in_rows ? 0x00FF00 : At(veiled, x, y)) << x << ", " << y;
    }
  }
}

TEST_F(RenderTest, ARoomThatKeepsStillIsDrawnOnceAndLooksTheSameWhereItChanges) {
  Picture(Scene::Interface(), {0, 0}, kScreenSize).depth = -50;
  // See-through scenery over the background, which is what a kept room spares.
  Picture(Scene::Interface(), {0, 100}, {500, 700}, Stripes(140)).depth = -40;
  Object& mover = Picture(Scene::Interface(), {-150, 250}, {90, 130});
  // Two of one picture, which go to one batch: when one goes, the quads of the room are fewer.
  const auto sparks = Stripes(200);
  Object& spark = Picture(Scene::Interface(), {200, -400}, {40, 40}, sparks);
  Picture(Scene::Interface(), {-200, -400}, {40, 40}, sparks);
  // A picture of its own between the others, which shows and hides.
  Object& extra = Picture(Scene::Interface(), {-150, 280}, {60, 30}, Stripes(170));
  extra.depth = -10;
  extra.SetActive(false);

  const Image first = Renderer::Screenshot();
  const float drawn_whole = Renderer::ScreensFilled();
  for (int frame = 0; frame < 20; ++frame) Renderer::DrawFrame();
  const Image still = Renderer::Screenshot();
  EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.3f);
  EXPECT_EQ(still.rgba, first.rgba);

  // What changes, as the mover moves and then shows another picture, a spark that goes out, and a picture that shows
  // and hides, is drawn anew where it lay and where it lies: drawn whole on a new display, which keeps nothing, the
  // room looks the same.
  const auto changes = std::to_array<std::function<void()>>({
      [&] { mover.position += Vec3(7.3f, 3.1f, 0); },
      [&] { mover.Get<Sprite>()->SetTexture(Stripes(90)); },
      [&] { spark.SetActive(false); },
      [&] { extra.SetActive(true); },
      [&] { extra.SetActive(false); },
  });
  for (std::size_t change = 0; change < changes.size(); ++change) {
    changes[change]();
    const Image changed = Renderer::Screenshot();
    EXPECT_LT(Renderer::ScreensFilled(), drawn_whole - 0.3f) << change;
    Display::UseOffscreen(576);
    EXPECT_EQ(changed.rgba, Renderer::Screenshot().rgba) << change;
    EXPECT_NEAR(Renderer::ScreensFilled(), drawn_whole, 0.01f) << change;
    for (int frame = 0; frame < 20; ++frame) Renderer::DrawFrame();
  }
}

TEST_F(RenderTest, WhatChangesInManyPlacesApartInAKeptRoomIsDrawnAnewInEachAlone) {
  Picture(Scene::Interface(), {0, 0}, kScreenSize).depth = -50;
  Picture(Scene::Interface(), {0, 100}, {500, 700}, Stripes(140)).depth = -40;
  // Sparks all over the canvas, as fireworks are in a room's sky: more areas than the read pixels are cut around in
  // a few pieces, and between them the see-through scenery, filtered, which is drawn anew only in each.
  const auto sparks = Stripes(200);
  std::vector<Object*> scattered;
  for (int at = 0; at < 12; ++at) {
    const Vec2 place(-240 + 44.f * static_cast<float>(at), (at % 2 ? 1.f : -1.f) * (60 + 33 * static_cast<float>(at)));
    scattered.push_back(&Picture(Scene::Interface(), place, {24, 24}, sparks));
  }
  for (int frame = 0; frame < 20; ++frame) Renderer::DrawFrame();
  for (int frame = 0; frame < 3; ++frame) {
    for (Object* spark : scattered) spark->position += Vec3(3.3f, -2.1f, 0);
    const Image moved = Renderer::Screenshot();
    // The pixels read, and a little more around each spark where it was and where it is.
    EXPECT_LT(Renderer::ScreensFilled(), 1.15f) << frame;
    Display::UseOffscreen(576);
    EXPECT_EQ(moved.rgba, Renderer::Screenshot().rgba) << frame;
    for (int still = 0; still < 20; ++still) Renderer::DrawFrame();
  }
}

TEST_F(RenderTest, CamerasAgreeWithTheStageAndInvertTheirOwnProjection) {
  Object& toy = Scene::Stage().AddChild("Toy", {100, -200});
  EXPECT_LT(glm::distance(toy.ScreenPoint(), Vec2(388, 312)), 0.01f);
  EXPECT_LT(glm::distance(Camera::Ui().ViewportToWorld({0.5f, 1, 0}), Vec3(0, 1, 0)), 1e-5f);
  Camera::Main().position.z -= 1;
  EXPECT_LT(toy.ScreenPoint().x, 370);
  EXPECT_LT(glm::distance(toy.ScreenToLocal(toy.ScreenPoint({7, 9})), Vec2(7, 9)), 0.01f);

  Object& ball = Scene::World().AddChild("Ball");
  ball.LookAt({2, 1, 2});
  ball.Translate({0, 0, 3});
  EXPECT_LT(glm::distance(ball.position, Vec3(2, 1, 2)), 1e-4f);
}

// Two by two pixels, red and green over blue and white, as the browser's package stores them: lossless WebP.
const std::string kLosslessWebp = std::string(
    "\x52\x49\x46\x46\x2C\x00\x00\x00\x57\x45\x42\x50\x56\x50\x38\x4C\x1F\x00\x00\x00\x2F\x01\x40\x00\x00\x1F"
    "\x20\x10\x48\xDE\x1F\x3A\x8D\xF9\x17\x10\x14\xFC\x1F\xDD\xFC\x47\x64\x0F\xE0\x06\x0C\x11\xFD\x0F\x01\x00",
    52);

TEST(ImageTest, ALosslessWebpKeepsEveryPixel) {
  const auto image = Image::Decode(kLosslessWebp);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(image->rgba.begin(), image->rgba.end()),
            (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}));
  // Its size can still be read, but not all of its pixels.
  EXPECT_FALSE(Image::Decode(kLosslessWebp.substr(0, 40)));
}

TEST(ImageTest, HalvingMeansFourPixelsByTheirCoverSoThatClearOnesDarkenNoEdge) {
  using Pixel = std::array<std::uint8_t, 4>;
  const struct {
    const char* what;
    std::array<Pixel, 4> four;
    Pixel half;
  } cases[] = {
      {"opaque, rounded down",
       {{{0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}, {1, 2, 3, 255}}},
       {127, 128, 128, 255}},
      {"two clear beside two opaque",
       {{{200, 10, 0, 255}, {0, 0, 0, 0}, {100, 30, 0, 255}, {0, 0, 0, 0}}},
       {150, 20, 0, 128}},
      {"one nearly opaque",
       {{{90, 90, 90, 254}, {30, 30, 30, 255}, {30, 30, 30, 255}, {30, 30, 30, 255}}},
       {44, 44, 44, 255}},
      {"all clear", {{{9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}, {9, 9, 9, 0}}}, {0, 0, 0, 0}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Image image = Image::Blank(2, 2);
    for (int i = 0; i < 4; ++i) std::copy(each.four[i].begin(), each.four[i].end(), image.At(i % 2, i / 2));
    const Image half = image.Halved();
    ASSERT_EQ(half.width, 1);
    EXPECT_EQ(Pixel({half.rgba[0], half.rgba[1], half.rgba[2], half.rgba[3]}), each.half);
  }
}

TEST(ImageTest, APictureMadeFromItsRowsAsTheyAreDecodedIsTheOneHalvedAndSampledWhole) {
  // Of odd sizes, with clear and see-through pixels among opaque ones.
  Image image = Image::Blank(37, 23);
  for (std::size_t i = 0; i < image.rgba.size(); ++i) {
    image.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 ? (i / 4 % 5 == 0   ? 0
                                                            : i / 4 % 7 == 0 ? 90
                                                                             : 255)
                                                         : (i * 2654435761u) >> 13);
  }
  const std::string png = image.EncodePng();
  const struct {
    const char* what;
    int halvings;
    bool bleed;
    std::optional<RowsInto::Sampling> sampling;
  } cases[] = {
      {"as it is", 0, false, std::nullopt},
      {"bled", 0, true, std::nullopt},
      {"halved", 1, false, std::nullopt},
      {"halved down to its last odd rows, and bled", 3, true, std::nullopt},
      {"sampled smaller, as a window shows a background", 0, false,
       RowsInto::Sampling{25, 15, {0.8f, 1.1f}, {1.48f, 1.53f}}},
      {"halved, bled, and sampled larger from within", 1, true,
       RowsInto::Sampling{30, 20, {2.2f, 0.3f}, {0.5f, 0.55f}}},
      {"sampled from past its edges", 2, false, RowsInto::Sampling{6, 9, {-1.0f, -0.5f}, {2.0f, 0.75f}}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Image whole = *Image::Decode(png);
    for (int i = 0; i < each.halvings; ++i) whole = whole.Halved();
    if (each.bleed) whole.BleedEdges();
    if (each.sampling) {
      const auto& [width, height, first, step] = *each.sampling;
      whole = whole.Sampled(width, height, first, step);
    }
    RowsInto rows(image.width, image.height, each.halvings, each.bleed, each.sampling);
    ASSERT_TRUE(Image::DecodeRows(png, image.width, image.height, [&](const std::uint8_t* row) { rows.Take(row); }));
    const Image made = rows.Made();
    EXPECT_EQ(made.width, whole.width);
    EXPECT_EQ(made.height, whole.height);
    EXPECT_EQ(made.rgba, whole.rgba);
  }
  // Surveyed from its alphas alone, as it is read, it is found to be what it is surveyed as whole.
  std::vector<std::uint8_t> alphas;
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) alphas.push_back(image.rgba[i]);
  const auto patches = [](const std::vector<Patch>& all) {
    std::vector<std::tuple<float, float, float, float, bool, int>> each;
    for (const auto& [part, solid, joined] : all)
      each.emplace_back(part.min.x, part.min.y, part.max.x, part.max.y, solid, joined);
    return each;
  };
  EXPECT_EQ(patches(Coverage(alphas.data(), image.width, image.height)), patches(Coverage(image)));
  // A file that ends early, or is not of the size expected, is left to the whole decoder, which says what is wrong.
  const auto ignore = [](const std::uint8_t*) {};
  EXPECT_FALSE(Image::DecodeRows(png.substr(0, png.size() / 2), image.width, image.height, ignore));
  EXPECT_FALSE(Image::DecodeRows(png, image.width + 1, image.height, ignore));
  EXPECT_FALSE(Image::DecodeRows("not a picture", image.width, image.height, ignore));
}

TEST(ImageTest, AClearPixelTakesTheColourOfItsFirstSeenNeighbourAndStaysClear) {
  // Two opaque pixels, red and green, in a row of clear grey; the rest of the column beyond them stays grey.
  Image image = Image::Blank(6, 3);
  for (int i = 0; i < 18; ++i) std::copy_n(std::array<std::uint8_t, 4>{9, 9, 9, 0}.begin(), 4, image.At(i % 6, i / 6));
  std::copy_n(std::array<std::uint8_t, 4>{255, 0, 0, 255}.begin(), 4, image.At(1, 1));
  std::copy_n(std::array<std::uint8_t, 4>{0, 255, 0, 255}.begin(), 4, image.At(3, 1));
  image.BleedEdges();
  std::string colours;
  for (int i = 0; i < 18; ++i) {
    const std::uint8_t* pixel = image.At(i % 6, i / 6);
    colours += pixel[0] == 255 ? 'R' : pixel[1] == 255 ? 'G' : pixel[0] == 9 ? '.' : '?';
    if (i != 6 + 1 && i != 6 + 3) {
      EXPECT_EQ(pixel[3], 0) << i;
    }
  }
  // Above comes before beside, and left before right.
  EXPECT_EQ(colours,
            "RRRGG."
            "RRRGG."
            "RRRGG.");
}

TEST(ImageTest, ACopyOfAnImagesBytesIsItsOwnAndAMoveLeavesNoneBehind) {
  Pixels bytes{1, 2, 3, 4};
  Pixels copy = bytes;
  copy[0] = 9;
  EXPECT_EQ(bytes[0], 1);
  EXPECT_NE(copy, bytes);
  copy = bytes;
  copy = copy;
  EXPECT_EQ(copy, bytes);
  const Pixels moved = std::move(copy);
  EXPECT_EQ(moved, bytes);
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(copy, Pixels());
  EXPECT_EQ(Pixels(3), (Pixels{0, 0, 0}));
}

TEST(ImageTest, APictureThatClaimsToBeHugeIsRefused) {
  using namespace std::string_literals;
  const auto grey_jpeg = [](const std::string& height_and_width) {
    const std::string one_code = "\x01"s + std::string(16, '\0');
    return "\xFF\xD8\xFF\xDB\x00\x43\x00"s + std::string(64, '\x01') + "\xFF\xC0\x00\x0B\x08"s + height_and_width +
           "\x01\x01\x11\x00\xFF\xC4\x00\x26\x00"s + one_code + "\x10" + one_code +
           "\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9"s;
  };
  EXPECT_TRUE(Image::Decode(grey_jpeg("\x00\x08\x00\x08"s)));
  EXPECT_FALSE(Image::Decode(grey_jpeg("\x00\x08\x30\x00"s)));
  EXPECT_FALSE(Image::Decode(Image::Blank(0x3000, 1).EncodePng()));
  std::string wide_webp = kLosslessWebp;
  wide_webp.replace(21, 2, "\xFF\x6F");  // 0x3000 pixels wide
  EXPECT_FALSE(Image::Decode(wide_webp));
  EXPECT_FALSE(Image::Decode(kLosslessWebp.substr(0, 20)));
}

TEST_F(EngineTest, EveryEffectEmitsRestartsWhenShownAndDiesAway) {
  for (const std::string& name : Resources::Names("effects", ".json")) {
    ParticleEffect& effect = Scene::Stage().AddChild(name).Add<ParticleEffect>(name);
    effect.hide_when_done = true;
    effect.Hide();
    EXPECT_EQ(effect.LiveCount(), 0) << name;
    effect.Show();
    EXPECT_TRUE(RunUntil([&] { return effect.LiveCount() > 0; }, 2)) << name;
    effect.Stop();
    EXPECT_TRUE(RunUntil([&] { return !effect.ActiveSelf(); })) << name;
  }
}

}  // namespace
}  // namespace engine
