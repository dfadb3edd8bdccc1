#include "ui/rendering/ui_shader_sprite.h"

#include <map>

namespace tollimo {

std::shared_ptr<engine::Texture> UIShaderSprite::material() const {
  using Materials = std::map<engine::Shader, std::shared_ptr<engine::Texture>>;
  // Never destroyed, since the display may be gone by then. A material keeps its key alive.
  static auto& mCachedAtlasMaterials = *new std::map<const engine::Texture*, Materials>;

  const auto& picture = GetTexture();
  if (!mShader || !picture) return picture;
  auto& shared = mCachedAtlasMaterials[picture.get()][*mShader];
  if (!shared) shared = engine::Shaded(picture, *mShader);
  return shared;
}

void UIShaderSprite::Draw(engine::Canvas& canvas) {
  if (const auto texture = material()) engine::DrawSprite(canvas, *this, *texture);
}

}  // namespace tollimo
