#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace engine {

/// A baked sprite as the art's index (art/index.json) describes it: the picture of its own, or the page of an atlas
/// and where on it.
struct IndexedSprite {
  std::string name;
  /// In canvas units; the origin and the slice's borders as Texture has them.
  Vec2 size{0}, origin{0};
  glm::vec4 slice{0};
  /// Its own picture, under the art's folder. The bake leaves it beside a packed sprite too, where only the page is
  /// read.
  std::string file;
  /// Packed: the atlas, the page's picture and its size in canvas units, and its rectangle in the page's pixels.
  bool packed = false;
  std::string atlas, page;
  Vec2 page_size{0};
  Rect rect;
};

/// Reads the art's index as its text is walked, once, and gives each sprite to `each` in the order that they come.
/// What it holds beyond them is stepped over. Whatever is not as a sprite needs throws a DataError with the file's name
/// and the offending key, as a DataNode would, or the line and column where the text stops being JSON.
void ReadIndexedSprites(std::string_view text, std::string_view file_name,
                        const std::function<void(const IndexedSprite&)>& each);

}  // namespace engine
