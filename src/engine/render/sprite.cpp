/*
 * Draws textures as stretched, cropped or nine-sliced rectangles, and fits a widget's size to its
 * picture. Setting a picture by name looks it up and hands it to SetTexture, which settles the
 * size. Draw lays down what goes on past the canvas first, then leaves the picture itself to
 * DrawSprite, which can also be given another texture.
 */
#include "engine/render/sprite.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/canvas.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/resources/log.h"

namespace engine {
namespace {

/// Where a picture is cut along one axis: in the widget's space, and from 0 to 1 in the texture.
struct Cuts {
  std::array<float, 4> at, part;
};

// The scale shrinks the borders on the canvas, never their share of the texture. With a length of
// 100, a natural size of 50, borders of 10 and a scale of 1, the cuts fall at 0, 10, 90 and 100,
// and at 0, 0.2, 0.8 and 1 in the texture.
Cuts Cut(float from, float length, float natural, float low_border, float high_border, float border_scale) {
  return {{from, from + low_border * border_scale, from + length - high_border * border_scale, from + length},
          {0, low_border / natural, 1 - high_border / natural, 1}};
}

void DrawSliced(Canvas& canvas, Texture& texture, const Rect& area, Color tint) {
  const glm::vec4 slice = texture.slice;
  const Vec2 size = area.Size(), borders(slice[0] + slice[2], slice[1] + slice[3]);
  // Where the borders do not fit they shrink together, so that a round corner stays round.
  const Vec2 room = size / glm::max(borders, 1e-3f);
  const float shrink = std::min({1.f, room.x, room.y});
  const Cuts x = Cut(area.min.x, size.x, texture.size.x, slice[0], slice[2], shrink);
  // The slice is left, top, right, bottom, but y runs upwards, so the bottom border comes first
  // here.
  const Cuts y = Cut(area.min.y, size.y, texture.size.y, slice[3], slice[1], shrink);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Rect cell{{x.at[column], y.at[row]}, {x.at[column + 1], y.at[row + 1]}};
      const Rect part{{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}};
      // Borders that had to shrink meet, which leaves no middle along that axis.
      if (!cell.Empty()) canvas.Quad(&texture, cell, tint, part);
    }
  }
}

}  // namespace

Sprite::Sprite(const std::string& picture) { SetPicture(picture); }

void Sprite::SetPicture(const std::string& name) {
  auto texture = name.empty() ? nullptr : Texture::Named(name);
  if (!texture && !name.empty()) Log::Error("[" + object().Path() + "] there is no picture called \"" + name + "\"");
  // This clears the name and the wide picture, so both are set after it.
  SetTexture(std::move(texture));
  _picture = name;
  if (_texture) _wide = Texture::Named(name + "_Wide");
}

void Sprite::SetPicture(const Atlas& atlas, const std::string& name) {
  // One too large for a page stays alone, wherever it is asked for.
  if (const std::string_view holder = Texture::AtlasOf(name); !holder.empty() && holder != atlas.Name()) {
    Log::Debug("[" + object().Path() + "] \"" + name + "\" is not in " + atlas.Name());
  }
  SetPicture(name);
}

void Sprite::SetTexture(std::shared_ptr<Texture> texture) {
  _picture.clear();
  _wide = nullptr;
  _texture = std::move(texture);
  // A size that is already set stays unless there is a box to fit; with neither, the first texture
  // gives the size.
  if (fit) {
    FitInto(*fit);
  } else if (size == Vec2(0)) {
    SizeToPicture();
  }
}

Sprite& Sprite::SizeToPicture() {
  if (_texture) size = _texture->size;
  return *this;
}

// Remembers the box for later textures. A picture of 200 by 100 in a box of 100 by 100 is scaled
// by 0.5, to 100 by 50; without a texture the size is the box itself.
Sprite& Sprite::FitInto(Vec2 box) {
  fit = box;
  const Vec2 natural = _texture ? _texture->size : box;
  size = natural * std::min(box.x / natural.x, box.y / natural.y);
  return *this;
}

Sprite& Sprite::UsePictureOrigin() {
  if (_texture) pivot = _texture->origin;
  return SizeToPicture();
}

void Sprite::Draw(Canvas& canvas) {
  if (!_texture) return;
  // A cropped or flipped picture would not meet its continuation at the canvas's edge.
  const bool whole = fill == Vec2(1) && !flip_x;
  if (_wide && whole) canvas.Around(*_wide, *_texture, Bounds(), GetColor().WithAlpha(1));
  if (spills && whole && _texture->slice == glm::vec4(0)) canvas.Spill(*_texture, Bounds(), GetColor().WithAlpha(1));
  DrawSprite(canvas, *this, *_texture);
}

void DrawSprite(Canvas& canvas, const Sprite& sprite, Texture& texture) {
  const Vec2 shown = glm::clamp(sprite.fill, 0.f, 1.f);
  // The canvas applies the alpha.
  const Color tint = sprite.GetColor().WithAlpha(1);
  Rect area = sprite.Bounds();
  area.max = area.min + sprite.size * shown;
  if (texture.slice != glm::vec4(0)) {
    // The borders are laid out anew in the smaller area, so a partly filled bar keeps both its
    // ends.
    DrawSliced(canvas, texture, area, tint);
  } else {
    // Cropped, not squeezed: a fill of 0.25 across takes 0 to 0.25 of the texture, or 1 to 0.75
    // when flipped.
    canvas.Quad(&texture, area, tint, sprite.flip_x ? Rect{{1, 0}, {1 - shown.x, shown.y}} : Rect{Vec2(0), shown});
  }
}

Fill::Fill(Vec2 fill_size, Color color) {
  size = fill_size;
  SetColor(color);
}

void Fill::Draw(Canvas& canvas) {
  canvas.Quad(nullptr, Bounds(), _tint);
  canvas.ShadeAround(Bounds(), _tint);
}

}  // namespace engine
