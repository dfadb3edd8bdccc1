#include "engine/render/atlas.h"

#include <functional>

#include "engine/particles/particle_effect.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/label.h"
#include "engine/render/line_pages.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

constexpr Color kWhite{1, 1, 1}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

class AtlasTest : public EngineTest {
 protected:
  AtlasTest() {
    Display::UseOffscreen(576);
    Scene::Interface().AddChild("Paper").Add<Fill>(kScreenSize, kWhite).object().depth = -100;
  }
  // What one test showed would otherwise be drawn, and counted, in the next when they share a process.
  ~AtlasTest() override { Scene::Clear(); }

  static Sprite& Show(const std::string& picture, Vec2 at, Vec2 size) {
    Sprite& sprite = Scene::Interface().AddChild(picture, at).Add<Sprite>(picture);
    sprite.size = size;
    return sprite;
  }

  /// The sprite as the bake left it, before it was packed.
  static std::shared_ptr<Texture> Unpacked(const std::string& picture) {
    const auto folder = Resources::ProgramFolder() / "art";
    const DataNode entry = DataNode::Parse(*ReadFile(folder / "index.json"), "index.json")[picture];
    auto texture = Texture::FromImage(*Image::Decode(*ReadFile(folder / entry["file"].Text())));
    texture->size = Texture::Named(picture)->size;
    texture->slice = Texture::Named(picture)->slice;
    return texture;
  }

  /// The largest difference of a channel between two squares of the screen, given by their top left corners.
  static int Difference(const Image& shot, Vec2 left, Vec2 right, int side) {
    return Difference(shot, left, shot, right, side);
  }
  /// Between squares of two screens.
  static int Difference(const Image& shot, Vec2 left, const Image& other, Vec2 right, int side) {
    int most = 0;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) {
        const std::uint8_t *a = shot.At(left.x + x, left.y + y), *b = other.At(right.x + x, right.y + y);
        for (int channel = 0; channel < 3; ++channel) most = std::max(most, std::abs(a[channel] - b[channel]));
      }
    }
    return most;
  }
};

TEST_F(AtlasTest, EveryNamedAtlasHoldsPagesThatAPhoneCanUpload) {
  for (const char* name : {"CharacterAtlas", "CommonAtlas", "ItemAtlas", "InstrumentAtlas", "BathroomAtlas",
                           "BirthdayAtlas", "ChristmasAtlas", "RepublicAtlas", "DownloadAtlas", "TextureAtlas"}) {
    const Atlas atlas(name);
    EXPECT_GT(atlas.Pages(), 0) << name;
    for (const std::string& picture : atlas.Pictures()) {
      const auto& page = Texture::Named(picture)->Page();
      ASSERT_TRUE(page) << picture;
      EXPECT_LE(std::max(page->Pixels()->width, page->Pixels()->height), 512) << name;
      break;
    }
  }
  // Backgrounds are as large as the screen, and gain nothing from sharing a page.
  EXPECT_FALSE(Texture::Named("Bg_Kitchen")->Page());
  EXPECT_TRUE(Atlas("NoSuchAtlas").Pictures().empty());
}

TEST_F(AtlasTest, APackedSpriteLooksAsItsOwnPictureDoesUprightTurnedAndSliced) {
  std::string sliced;
  for (const std::string& picture : Atlas("CommonAtlas").Pictures()) {
    if (Texture::Named(picture)->slice != glm::vec4(0)) sliced = picture;
  }
  ASSERT_FALSE(sliced.empty());
  const struct {
    std::string picture;
    Vec2 size;
    float turn;
  } cases[] = {{"ball_red", {200, 200}, 0},
               {"Quiz_Apple", {150, 150}, 30},
               {sliced, {240, 120}, 0},
               // Drawn small, from a halved page, where a picture of an odd size must still fill its own texels.
               {"Coin_icon", {24, 24}, 0},
               {"Coin_icon", {47, 47}, 0},
               {"Quiz_Apple", {13, 13}, 0},
               {"ball_red", {30, 30}, 0}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.picture);
    Sprite& packed = Show(each.picture, {-140, 0}, each.size);
    Sprite& own = Scene::Interface().AddChild("Own", {140, 0}).Add<Sprite>();
    own.SetTexture(Unpacked(each.picture));
    own.size = each.size;
    for (Sprite* sprite : {&packed, &own}) sprite->object().angles.z = each.turn;
    ASSERT_TRUE(packed.GetTexture()->Page());

    const Image shot = Renderer::Screenshot();
    const int side = 260;
    EXPECT_LE(Difference(shot, {288 - 140 - side / 2, 512 - side / 2}, {288 + 140 - side / 2, 512 - side / 2}, side),
              1);
    packed.object().Destroy();
    own.object().Destroy();
    // Drawn at another size a moment later, a picture would look resized, and be drawn from the level that it has
    // until it rests.
    RunFor(1);
  }
}

TEST_F(AtlasTest, SpritesOfOnePageGoAsOneBatchInDepthOrder) {
  std::vector<std::string> pictures;
  for (const std::string& picture : Atlas("ChristmasAtlas").Pictures()) {
    if (pictures.empty() || Texture::Named(picture)->Page() == Texture::Named(pictures[0])->Page()) {
      pictures.push_back(picture);
    }
  }
  ASSERT_GE(pictures.size(), 4u);
  for (int i = 0; i < 4; ++i) Show(pictures[i], {-200 + 120 * i, 0}, {60, 60}).object().depth = i;
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Batches(), 2);

  // A picture of another atlas between them in depth, and over the third, splits them, since what is in front must be
  // drawn later. Away from them, it leaves them together.
  Sprite& apple = Show("Quiz_Apple", {20, 0}, {60, 60});
  apple.object().depth = 1;
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Batches(), 4);
  apple.object().position.y = 300;
  Renderer::DrawFrame();
  EXPECT_EQ(Renderer::Batches(), 3);
}

TEST_F(AtlasTest, AQuadJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
  // A ball, a plain square over it, and a ball of the same page after both: the second ball may be drawn with the
  // first only if it does not cover the square.
  const struct {
    const char* what;
    float second_ball;
    int batches;
  } cases[] = {
      {"the second ball apart", 100, 2},
      {"the second ball over the square", 30, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Show("ball_red", {-60, 0}, {100, 100});
    Scene::Interface().AddChild("Square").Add<Fill>(Vec2(80), kBlue).object().depth = 1;
    Show("ball_red", {each.second_ball, 0}, {100, 100}).object().depth = 2;
    const Image shot = Renderer::Screenshot();
    // Besides the paper.
    EXPECT_EQ(Renderer::Batches() - 1, each.batches);
    // Where the second ball lies over the square, the ball shows; and the square over the first.
    const std::uint8_t* over = shot.At(288 + 20, 512);
    EXPECT_EQ(over[2] > 200, each.second_ball > 50) << int(over[0]) << ' ' << int(over[2]);
    EXPECT_EQ(shot.At(288 - 30, 512)[2], 255);
    Scene::Clear();
    Scene::Interface().AddChild("Paper").Add<Fill>(kScreenSize, kWhite).object().depth = -100;
  }
}

TEST_F(AtlasTest, CardsOfAPictureUnderALabelGoAsTwoBatchesAndEachLooksAsOneAlone) {
  // A popup's cards: each label lies over its own picture, and the cards lie apart, in two rows.
  const auto card = [](Vec2 at) {
    Sprite& picture = Show("ball_red", at, {100, 100});
    picture.object().AddChild("Name").Add<Label>("Tollimo", 20, kBlue);
  };
  card({-180, 150});
  const Image alone = Renderer::Screenshot();
  for (Vec2 at : {Vec2(0, 150), Vec2(180, 150), Vec2(-180, -150), Vec2(0, -150), Vec2(180, -150)}) card(at);
  const Image all = Renderer::Screenshot();
  // Besides the paper.
  EXPECT_EQ(Renderer::Batches() - 1, 2);
  const Vec2 first(288 - 180 - 70, 512 - 150 - 70);
  for (Vec2 at : {Vec2(0, 0), Vec2(180, 0), Vec2(360, 0), Vec2(0, 300), Vec2(180, 300), Vec2(360, 300)}) {
    EXPECT_EQ(Difference(all, first + at, first, 140), 0) << at.x << ' ' << at.y;
  }
}

TEST_F(AtlasTest, WhatOpaqueQuadsCoverIsLeftUndrawnAndTheScreenLooksAsWithNothingLeftOut) {
  // An apple, and over it, or under it, something of another page. Where it is wholly covered by what is opaque, the
  // apple is not drawn at all, and its batch goes. Either way the screen is as it is when what covers it is a shade
  // short of opaque, which hides nothing.
  // Each makes what covers it, in front of it unless the apple is put before.
  const auto square = [](Vec2 at, float alpha, std::optional<Rect> clip = {}) {
    return [=]() -> Object& {
      Object& square = Scene::Interface().AddChild("Square", at);
      square.Add<Fill>(Vec2(200), kBlue);
      square.alpha = alpha;
      square.depth = 1;
      if (clip) square.clip = *clip;
      return square;
    };
  };
  const auto picture = [](const char* name, Vec2 size, bool mirrored = false) {
    return [=]() -> Object& {
      Sprite& sprite = Show(name, {0, 0}, size);
      sprite.flip_x = mirrored;
      sprite.object().depth = 1;
      return sprite.object();
    };
  };
  const struct {
    const char* what;
    std::function<Object&()> cover;
    float apple_depth;
    bool apple_drawn;
  } cases[] = {
      {"under an opaque square", square({0, 0}, 1), 0, false},
      // Its solid patches lie in rows of several widths, each hiding what is along its neighbours.
      {"under the solid middle of a large ball", picture("ball_red", {1400, 1400}), 0, false},
      {"under a mirrored ball", picture("ball_red", {1400, 1400}, true), 0, false},
      // Halved twice, a solid patch may be blurred at its sides with what lies beyond it.
      {"under a background drawn at a third of its size", picture("Bg_Kitchen", {192, 341}), 0, true},
      {"under a square seen through", square({0, 0}, 0.9f), 0, true},
      {"in front of the square", square({0, 0}, 1), 2, true},
      {"half under the square", square({110, 0}, 1), 0, true},
      {"under a square clipped to the apple's top", square({0, 0}, 1, Rect{{-100, 20}, {100, 100}}), 0, true},
  };
  // With no paper under them, which would join the square in a batch of plain colour when the apple is not between.
  Scene::Clear();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    Object& cover = each.cover();
    Renderer::DrawFrame();
    const int without = Renderer::Batches();
    Show("Quiz_Apple", {0, 0}, {160, 160}).object().depth = each.apple_depth;
    const Image shot = Renderer::Screenshot();
    EXPECT_EQ(Renderer::Batches() > without, each.apple_drawn);
    cover.alpha *= 0.998f;
    const Image all = Renderer::Screenshot();
    // The top and the bottom of the screen, each a square as wide as it.
    for (Vec2 at : {Vec2(0, 0), Vec2(0, shot.height - shot.width)}) {
      EXPECT_LE(Difference(shot, at, all, at, shot.width), 1);
    }
    Scene::Clear();
  }
}

TEST_F(AtlasTest, AChangeOfClipOrOfBlendingBetweenSpritesOfOnePageSplitsTheBatch) {
  // Three balls of one page, apart, drawn large enough to be split: seen through, every part of each is blended;
  // opaque, the solid middle goes first without blending, and its rim after. A clip of its own keeps a ball apart,
  // while the others are drawn together.
  const auto same_clip = [](Sprite& sprite) {
    const Vec2 at(sprite.object().position);
    sprite.object().clip = Rect::Around(-at, {400, 300});
  };
  const struct {
    const char* what;
    std::function<void(std::vector<Sprite*>&)> change;
    int batches;
  } cases[] = {
      {"alike", [](auto&) {}, 1},
      {"the second clipped",
       [](auto& sprites) {
         sprites[1]->object().clip = Rect::Around({0, 0}, {100, 100});
       },
       2},
      {"the first two clipped alike", [&](auto& sprites) { same_clip(*sprites[0]), same_clip(*sprites[1]); }, 2},
      {"the second opaque", [](auto& sprites) { sprites[1]->object().alpha = 1; }, 3},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 3; ++i) {
      sprites.push_back(&Show("ball_red", {-150 + 150 * i, 0}, {130, 130}));
      sprites.back()->object().depth = i;
      sprites.back()->object().alpha = 0.5f;
    }
    each.change(sprites);
    Renderer::DrawFrame();
    const auto& patches = sprites[1]->GetTexture()->Patches();
    ASSERT_TRUE(std::any_of(patches.begin(), patches.end(), [](const Patch& patch) { return patch.solid; }));
    // Besides the paper.
    EXPECT_EQ(Renderer::Batches() - 1, each.batches);
    for (Sprite* sprite : sprites) sprite->object().Destroy();
    RunFrames(1);
  }
}

TEST_F(AtlasTest, APageIsLetGoOnceNoneOfItsSpritesHasBeenShownForAWhile) {
  Sprite& ball = Show("ball_red", {-100, 0}, {60, 60});
  Show("Quiz_Apple", {100, 0}, {60, 60});
  Renderer::DrawFrame();
  const Atlas christmas("ChristmasAtlas"), republic("RepublicAtlas");
  EXPECT_EQ(christmas.PagesUploaded(), 1);
  EXPECT_EQ(republic.PagesUploaded(), 1);

  ball.object().SetActive(false);
  RunFor(2);
  Renderer::DrawFrame();
  EXPECT_EQ(christmas.PagesUploaded(), 0);
  EXPECT_EQ(republic.PagesUploaded(), 1);
  ball.object().SetActive(true);
  Renderer::DrawFrame();
  EXPECT_TRUE(ball.GetTexture()->IsUploaded());
}

TEST_F(AtlasTest, ARoomLeftLetsGoAtOnceOfThePagesThatNeitherTheNextRoomNorAnythingElseDraws) {
  // The room shows two balls and an apple; a bell of one ball's page is drawn by what stays, as a button is.
  Sprite& red = Show("ball_red", {-100, 0}, {60, 60});
  Sprite& blue = Show("ball_blue", {0, 0}, {60, 60});
  Sprite& apple = Show("Quiz_Apple", {100, 0}, {60, 60});
  Show("bell_gold", {0, 200}, {60, 60});
  ASSERT_EQ(red.GetTexture()->Page(), Texture::Named("bell_gold")->Page());
  ASSERT_NE(red.GetTexture()->Page(), blue.GetTexture()->Page());
  Renderer::DrawFrame();

  // The next room shows the apple alone.
  Texture::LetGoOfLeft({red.GetTexture(), blue.GetTexture(), apple.GetTexture()}, {apple.GetTexture()});
  EXPECT_FALSE(blue.GetTexture()->IsUploaded());
  EXPECT_TRUE(red.GetTexture()->IsUploaded());
  EXPECT_TRUE(apple.GetTexture()->IsUploaded());
}

TEST_F(AtlasTest, AnEffectsParticlesOfOnePageGoAsOneBatchWhateverTheirSizes) {
  // Sparks and twinkles of many sizes, from two emitters, whose pictures share a page.
  ASSERT_TRUE(Texture::Named("Fx_Spark")->Page());
  ASSERT_EQ(Texture::Named("Fx_Spark")->Page(), Texture::Named("Fx_Twinkle")->Page());
  auto& fountain = Scene::Interface().AddChild("Fountain", {0, -300}).Add<ParticleEffect>("SparkFountain");
  fountain.Advance(1.5f);
  ASSERT_GT(fountain.LiveCount(), 100);
  Renderer::DrawFrame();
  // Besides the paper.
  EXPECT_EQ(Renderer::Batches() - 1, 1);
}

TEST_F(AtlasTest, WithRoomToKeepThemThePagesLastShownStayOutOfViewAndTheLeastLatelyShownGoesFirst) {
  Sprite& ball = Show("ball_red", {-100, 0}, {60, 60});
  Sprite& apple = Show("Quiz_Apple", {100, 0}, {60, 60});
  Renderer::DrawFrame();
  const Atlas christmas("ChristmasAtlas"), republic("RepublicAtlas");
  // Room for either page, but not for both.
  Texture::KeepIdleWithin(Texture::BytesUploaded() - 1);

  ball.object().SetActive(false);
  RunFor(0.5);
  Renderer::DrawFrame();
  apple.object().SetActive(false);
  RunFor(2);
  Renderer::DrawFrame();
  EXPECT_EQ(christmas.PagesUploaded(), 0);
  EXPECT_EQ(republic.PagesUploaded(), 1);

  Texture::KeepIdleWithin(0);
  Renderer::DrawFrame();
  EXPECT_EQ(republic.PagesUploaded(), 0);
}

TEST_F(AtlasTest, LabelsShareAPageAndALineComesBackTheSameAfterItsPageWasCleared) {
  Object& labels = Scene::Interface().AddChild("Labels");
  for (int i = 0; i < 3; ++i) {
    Label& label = labels.AddChild("Label", {0, 200.f * i}).Add<Label>("Tollimo " + std::to_string(i), 40, kBlue);
    label.outline = 3;
  }
  const Image before = Renderer::Screenshot();
  // The paper, then the outlines and the letters of every label from one page.
  EXPECT_EQ(Renderer::Batches(), 2);

  // Enough other lines to fill every page many times over, while those of the labels are not drawn.
  labels.SetActive(false);
  Label& filler = Scene::Interface().AddChild("Filler", {0, -300}).Add<Label>("", 40, kBlack);
  for (int i = 0; i < 300; ++i) {
    filler.SetText("line number " + std::to_string(i));
    RunFrames(1);
    Renderer::DrawFrame();
  }
  filler.object().Destroy();
  labels.SetActive(true);
  const Image after = Renderer::Screenshot();
  EXPECT_EQ(after.rgba, before.rgba);
}

TEST_F(AtlasTest, AScreenOfMoreLinesThanThePagesHoldRasterisesEachLineOnce) {
  // Lines of more than half a page's width, one to a shelf: many more than the pages hold. The last of them are
  // those on the screen.
  const auto roll = [](int first) {
    std::string text;
    for (int i = first; i < 100; ++i) text += "Line " + std::to_string(i) + " of the roll\n";
    Label& label = Scene::Interface().AddChild("Roll", {0, -500}).Add<Label>(text, 40, kBlue);
    label.pivot = {0.5f, 0};
    return &label;
  };
  Label* label = roll(0);
  Renderer::DrawFrame();
  const long rasterised = LinePages::LinesRasterised();
  for (int i = 0; i < 3; ++i) {
    RunFrames(1);
    Renderer::DrawFrame();
  }
  EXPECT_EQ(LinePages::LinesRasterised(), rasterised);
  EXPECT_GT(LinePages::LinesOfTheirOwn(), 0);

  // Those that came when the pages were full look as they do from a page.
  const Image full = Renderer::Screenshot();
  label->object().Destroy();
  RunFor(2);
  Renderer::DrawFrame();
  EXPECT_EQ(LinePages::LinesOfTheirOwn(), 0);
  roll(70);
  EXPECT_EQ(Renderer::Screenshot().rgba, full.rgba);
  EXPECT_EQ(LinePages::LinesOfTheirOwn(), 0);
}

TEST_F(AtlasTest, ALineTooLargeForAPageIsLetGoOnceItHasNotBeenShownForAWhile) {
  Label& large = Scene::Interface().AddChild("Large").Add<Label>("Tollimo", 200, kBlue);
  const int held = LinePages::LinesOfTheirOwn();
  const Image before = Renderer::Screenshot();
  EXPECT_EQ(LinePages::LinesOfTheirOwn(), held + 1);

  large.object().SetActive(false);
  RunFor(2);
  Renderer::DrawFrame();
  EXPECT_EQ(LinePages::LinesOfTheirOwn(), held);
  large.object().SetActive(true);
  EXPECT_EQ(Renderer::Screenshot().rgba, before.rgba);
}

}  // namespace
}  // namespace engine
