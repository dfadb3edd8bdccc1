#pragma once

#include <optional>

#include "engine/render/shader.h"
#include "engine/render/sprite.h"

namespace tollimo {

/// A sprite that is drawn in a look of its own, such as grey or glowing. All that show one picture in one look share
/// one material. No screen uses it.
class UIShaderSprite final : public engine::Sprite {
 public:
  using Sprite::Sprite;

  /// It shows from the next frame on.
  void SetShader(std::optional<engine::Shader> shader) { mShader = shader; }
  /// What it is drawn from: without a shader the picture itself, and null without a picture.
  std::shared_ptr<engine::Texture> material() const;

  void Draw(engine::Canvas& canvas) override;

 private:
  std::optional<engine::Shader> mShader;
};

}  // namespace tollimo
