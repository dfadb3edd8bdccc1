// The baked sprites by name, read from the art's index, and the atlas that each was packed into.

#include <algorithm>
#include <map>
#include <utility>

#include "engine/render/texture.h"
#include "engine/render/texture_internals.h"
#include "engine/resources/data_node.h"
#include "engine/resources/resources.h"

namespace engine {
using namespace texture_internals;

namespace {

using Catalogue = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

/// Which atlas each baked sprite was packed into.
std::map<std::string, std::string, std::less<>>& PackedInto() {
  static auto& atlas_of = *new std::map<std::string, std::string, std::less<>>;
  return atlas_of;
}

Catalogue ReadCatalogue() {
  const auto folder = Resources::ProgramFolder() / "art";
  const auto index = ReadFile(folder / "index.json");
  if (!index) throw DataError("the baked art is missing from " + folder.string());
  Catalogue catalogue;
  std::map<std::string, std::shared_ptr<Texture>> pages;
  for (const auto& [name, entry] : DataNode::Parse(*index, "art/index.json").Members()) {
    std::shared_ptr<Texture> texture;
    if (const DataNode page = entry["page"]; page) {
      auto& shared = pages[page["file"].Text()];
      if (!shared) {
        shared = std::make_shared<Texture>(page["size"].Pair() / kBakedPixelsPerUnit, folder / page["file"].Text());
      }
      const auto rect = entry["rect"].Items();
      const Vec2 at(rect.at(0).Number(), rect.at(1).Number()), pixels(rect.at(2).Number(), rect.at(3).Number());
      texture = std::make_shared<Texture>(entry["size"].Pair(), shared, Rect{at, at + pixels});
      PackedInto()[name] = entry["atlas"].Text();
    } else {
      texture = std::make_shared<Texture>(entry["size"].Pair(), folder / entry["file"].Text());
    }
    texture->origin = entry["origin"].Pair();
    const auto borders = entry["slice"].Items();
    for (int side = 0; side < 4; ++side) texture->slice[side] = borders.at(side).Number();
    catalogue[name] = std::move(texture);
  }
  return catalogue;
}

Catalogue& TheCatalogue() {
  static auto& catalogue = *new Catalogue(ReadCatalogue());
  return catalogue;
}

}  // namespace

std::vector<std::string> Texture::FilesOf(const std::vector<std::shared_ptr<Texture>>& pictures) {
  std::vector<std::string> files;
  for (const auto& picture : pictures) {
    const Texture* read = picture && picture->_page ? picture->_page.get() : picture.get();
    if (read && !read->_file.empty()) {
      files.push_back(read->_file.lexically_relative(Resources::ProgramFolder()).generic_string());
    }
  }
  std::sort(files.begin(), files.end());
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

std::shared_ptr<Texture> Texture::Named(std::string_view name) {
  const auto found = TheCatalogue().find(name);
  return found == TheCatalogue().end() ? nullptr : found->second;
}

void Texture::SetNamed(const std::string& name, std::shared_ptr<Texture> texture) {
  TheCatalogue()[name] = std::move(texture);
}

std::vector<std::string> Texture::Names() {
  std::vector<std::string> names;
  for (const auto& entry : TheCatalogue()) names.push_back(entry.first);
  return names;
}

std::vector<std::string> Texture::NamesInAtlas(std::string_view atlas) {
  TheCatalogue();
  std::vector<std::string> names;
  for (const auto& [name, holder] : PackedInto()) {
    // A picture that a bundle replaced has left its atlas.
    if (holder == atlas && Named(name) && Named(name)->Page()) names.push_back(name);
  }
  return names;
}

std::string_view Texture::AtlasOf(std::string_view name) {
  TheCatalogue();
  const auto found = PackedInto().find(name);
  // A picture that a bundle replaced has left its atlas.
  if (found == PackedInto().end() || !Named(name) || !Named(name)->Page()) return {};
  return found->second;
}

}  // namespace engine
