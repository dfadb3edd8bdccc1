/*
 * Answers each question about an atlas by asking Texture afresh with the atlas's name, so no
 * counts are stored and both page counts walk its pictures again.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <set>

#include "engine/render/texture.h"

namespace engine {
namespace {

// A set, since pictures that share a page must count it once; those without a texture or page are
// skipped.
std::set<const Texture*> PagesOf(const Atlas& atlas) {
  std::set<const Texture*> pages;
  for (const std::string& picture : atlas.Pictures()) {
    if (const auto texture = Texture::Named(picture); texture && texture->Page()) pages.insert(texture->Page().get());
  }
  return pages;
}

}  // namespace

std::vector<std::string> Atlas::Pictures() const { return Texture::NamesInAtlas(_name); }

bool Atlas::Holds(std::string_view picture) const { return Texture::AtlasOf(picture) == _name; }

int Atlas::Pages() const { return static_cast<int>(PagesOf(*this).size()); }

int Atlas::PagesUploaded() const {
  const auto pages = PagesOf(*this);
  return static_cast<int>(
      std::count_if(pages.begin(), pages.end(), [](const Texture* page) { return page->IsUploaded(); }));
}

}  // namespace engine
