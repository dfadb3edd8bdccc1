// The baked sprites by name, read from the art's index, and the atlas that each was packed into.

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/texture_index.h"
#include "engine/render/texture_internals.h"
#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace engine {
using namespace texture_internals;

namespace {

using Catalogue = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// Which atlas each baked sprite was packed into.
std::map<std::string, std::string, std::less<>>& PackedInto() {
  // Allocated once and never freed, so it outlives every static destructor that might still look
  // up a name.
  static auto& atlas_of = *new std::map<std::string, std::string, std::less<>>;
  return atlas_of;
}

// Runs as the initialiser of TheCatalogue's static, and fills PackedInto on the way. If it throws,
// that static stays unset and the next call reads the index again from the start.
Catalogue ReadCatalogue() {
  const auto folder = Resources::ProgramFolder() / "art";
  const auto index = ReadFile(folder / "index.json");
  if (!index) throw DataError("the baked art is missing from " + folder.string());
  Catalogue catalogue;
  // One texture for each page file, so that sprites of the same page share it. The map goes when
  // reading ends; the sprites' own pointers keep the pages.
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> pages;
  ReadIndexedSprites(*index, "art/index.json", [&](const IndexedSprite& sprite) {
    std::shared_ptr<Texture> texture;
    if (sprite.packed) {
      auto shared = pages.find(sprite.page);
      if (shared == pages.end()) {
        shared = pages
                     .emplace(sprite.page,
                              std::make_shared<Texture>(sprite.page_size / kBakedPixelsPerUnit, folder / sprite.page))
                     .first;
      }
      texture = std::make_shared<Texture>(sprite.size, shared->second, sprite.rect);
      PackedInto()[sprite.name] = sprite.atlas;
    } else {
      texture = std::make_shared<Texture>(sprite.size, folder / sprite.file);
    }
    texture->origin = sprite.origin;
    texture->slice = sprite.slice;
    // The index lists its sprites by name, in order: each goes in at the end.
    catalogue.insert_or_assign(catalogue.end(), sprite.name, std::move(texture));
  });
  return catalogue;
}

// Counts calls of SetNamed, even one that sets the same texture again; reading the index leaves it
// at 0.
long names_changed = 0;

Catalogue& TheCatalogue() {
  static auto& catalogue = *new Catalogue(ReadCatalogue());
  return catalogue;
}

}  // namespace

// A packed picture counts as its page's file, so two sprites of one page give one entry. Null
// pictures and those without a file are passed over.
std::vector<std::string> Texture::FilesOf(const std::vector<std::shared_ptr<Texture>>& pictures) {
  std::vector<std::string> files;
  for (const auto& picture : pictures) {
    const Texture* read = picture && picture->_page ? picture->_page.get() : picture.get();
    if (read && !read->_file.empty()) {
      files.push_back(read->_file.lexically_relative(Resources::ProgramFolder()).generic_string());
    }
  }
  // std::unique drops only neighbours that are equal, so the sort has to come first.
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::shared_ptr<Texture> Texture::Named(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  return found == TheCatalogue().end() ? nullptr : found->second;
}

// The index is read before the name is set, so a later read cannot overwrite it. PackedInto keeps
// its old entry, which is why the atlas queries also check Page().
void Texture::SetNamed(const std::string& name, std::shared_ptr<Texture> texture) {
  TheCatalogue()[name] = std::move(texture);
  ++names_changed;
}

long Texture::NamesChanged() { return names_changed; }

std::vector<std::string> Texture::Names() {
  std::vector<std::string> names;
  for (const auto& entry : TheCatalogue()) names.push_back(entry.first);
  return names;
}

std::vector<std::string> Texture::NamesInAtlas(std::string_view atlas) {
  // Called for its side effect: until the catalogue has been read, PackedInto is empty and the
  // loop would find nothing.
  TheCatalogue();
  std::vector<std::string> names;
  for (const auto& [name, holder] : PackedInto()) {
    // A picture that a bundle replaced has left its atlas.
    if (holder == atlas && Named(name) && Named(name)->Page()) names.push_back(name);
  }
  return names;
}

// The view points into PackedInto, whose entries are never erased. It is empty for a name that is
// unknown or was not packed.
std::string_view Texture::AtlasOf(std::string_view name) {
  TheCatalogue();
  const auto found = PackedInto().find(name);
  // A picture that a bundle replaced has left its atlas.
  if (found == PackedInto().end() || !Named(name) || !Named(name)->Page()) return {};
  return found->second;
}

}  // namespace engine
