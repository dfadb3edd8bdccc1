/*
 * Checks the interface's drawing by its result: tests set up sprites or fills in the middle of the
 * screen, run frames and read back the centre pixel. One test follows how a sprite's shader and
 * texture decide its material, the other how a follower keeps an effect in front of or behind a
 * widget.
 */
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "ui/rendering/render_queue_modifier.h"
#include "ui/rendering/ui_shader_sprite.h"

namespace tollimo {
namespace {

using engine::Color;
using engine::Shader;
using testing::ElementsAre;

class Rendering : public EngineTest {
 protected:
  // Frames run first so that changes made just before the call reach the screen. The range of
  // three bytes copies red, green and blue and leaves alpha out.
  static std::vector<int> MiddlePixel() {
    RunFrames(2);
    const engine::Image screen = engine::Renderer::Screenshot();
    const std::uint8_t* pixel = screen.At(screen.width / 2, screen.height / 2);
    return {pixel, pixel + 3};
  }

  engine::Object& ui = engine::Scene::Interface();
};

TEST_F(Rendering, SpritesOfOnePictureAndLookShareAMaterial) {
  const auto red = engine::Texture::FromImage({1, 1, {200, 0, 0, 255}});
  auto& twin = ui.AddChild("Twin").Add<UIShaderSprite>();
  auto& sprite = ui.AddChild("Sprite").Add<UIShaderSprite>();
  // The shader is set before there is a picture, which must be allowed: the material stays empty
  // until the texture arrives.
  twin.SetShader(Shader::Grey);
  EXPECT_FALSE(twin.material());
  twin.SetTexture(red);
  sprite.SetTexture(red);
  sprite.size = {100, 100};
  // Without a special shader the texture itself serves as the material, so no extra one is made.
  EXPECT_EQ(sprite.material(), red);
  EXPECT_THAT(MiddlePixel(), ElementsAre(200, 0, 0));

  sprite.SetShader(Shader::Grey);
  EXPECT_EQ(sprite.material(), twin.material());
  // Grey takes 0.3 of the red: 200 becomes 60 in all three channels.
  EXPECT_THAT(MiddlePixel(), ElementsAre(60, 60, 60));
  sprite.SetShader(Shader::Glow);
  EXPECT_THAT(MiddlePixel(), ElementsAre(testing::Gt(220), testing::Gt(100), testing::Gt(40)));
}

TEST_F(Rendering, AFollowerStaysOnItsSideOfTheWidget) {
  auto& widget = ui.AddChild("Widget").Add<engine::Fill>(engine::Vec2(100), Color::Hex(0xFF0000));
  engine::Object& effect = ui.AddChild("Effect");
  effect.Add<engine::Fill>(engine::Vec2(100), Color::Hex(0x00FF00));
  engine::Object& spark = effect.AddChild("Spark");
  // The child lies 40 above its parent, so it tells whether the follower shifts the whole effect
  // or just its root.
  spark.depth = 40;
  spark.Add<engine::Fill>(engine::Vec2(100), Color::Hex(0x0000FF));
  auto& follower = effect.Add<RenderQueueModifier>();
  RunFrames(2);

  follower.m_target = widget;
  widget.object().depth = 3001;
  // Blue is the spark: the effect has moved in front of the widget, with its child still on top.
  EXPECT_THAT(MiddlePixel(), ElementsAre(0, 0, 255));
  follower.m_type = RenderQueueModifier::RenderType::BACK;
  EXPECT_THAT(MiddlePixel(), ElementsAre(255, 0, 0));
  // Even the effect's foremost part has to stay below the widget, so the spark ends at 3000, one
  // under 3001.
  EXPECT_EQ(spark.TotalDepth(), 3000);
}

}  // namespace
}  // namespace tollimo
