#include "engine/render/texture.h"

#include <map>
#include <set>

#include "engine/render/display.h"
#include "engine/render/quality.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr int kLevels = 4;
// Filtering shrinks a picture cleanly to about half its size; below that a halved copy looks better.
constexpr float kSmallestShrink = 0.52f;
constexpr float kLargeArea = 300 * 300;
constexpr double kKeepLargeSeconds = 1, kKeepSmallSeconds = 30;

using Catalogue = std::map<std::string, std::shared_ptr<Texture>, std::less<>>;

std::set<Texture*>& Uploaded() {
  static auto& uploaded = *new std::set<Texture*>;
  return uploaded;
}

Catalogue ReadCatalogue() {
  const auto folder = Resources::ProgramFolder() / "art";
  const auto index = ReadFile(folder / "index.json");
  if (!index) throw DataError("the baked art is missing from " + folder.string());
  Catalogue catalogue;
  for (const auto& [name, entry] : DataNode::Parse(*index, "art/index.json").Members()) {
    auto texture = std::make_shared<Texture>(entry["size"].Pair(), [file = folder / entry["file"].Text()] {
      auto image = Image::Decode(ReadFile(file).value_or(""));
      if (!image) Log::Error("[Texture] cannot read " + file.string());
      return image;
    });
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

std::shared_ptr<Texture> Texture::FromImage(Image image) {
  const Vec2 size(image.width, image.height);
  return std::make_shared<Texture>(size, [image = std::move(image)] { return image; });
}

Texture::Texture(Vec2 natural_size, std::function<std::optional<Image>()> source)
    : size(natural_size), _source(std::move(source)), _levels(kLevels) {}

Texture::~Texture() { Uploaded().erase(this); }

void Texture::Repaint(std::function<std::optional<Image>()> source) {
  _source = std::move(source);
  _width = 0;
  for (auto& level : _levels) level.reset();
}

DeviceTexture* Texture::ForDrawing(float pixels_per_unit) {
  _last_drawn = Clock::RealTime();
  std::optional<Image> image;
  const auto read = [&] {
    image = _source();
    if (!image || image->rgba.empty()) image = Image::Blank(1, 1);
    _width = image->width;
  };
  if (_width == 0) {
    read();
    _patches = Coverage(*image);
    _plain = std::all_of(image->rgba.begin(), image->rgba.end(), [](std::uint8_t byte) { return byte == 255; });
  }

  if (_plain) return nullptr;
  const float wanted = pixels_per_unit * size.x * Quality::Sharpness();
  int level = 0;
  while (level + 1 < kLevels && wanted < kSmallestShrink * (_width >> level)) ++level;
  if (!_levels[level]) {
    if (!image) read();
    for (int i = 0; i < level; ++i) image = image->Halved();
    if (!image->IsOpaque()) image->BleedEdges();
    _levels[level] = Display::Current().Upload(*image);
    Uploaded().insert(this);
  }
  return _levels[level].get();
}

void Texture::ReleaseUnused() {
  std::erase_if(Uploaded(), [](Texture* texture) {
    const double keep = texture->size.x * texture->size.y > kLargeArea ? kKeepLargeSeconds : kKeepSmallSeconds;
    if (Clock::RealTime() - texture->_last_drawn <= keep) return false;
    for (auto& level : texture->_levels) level.reset();
    return true;
  });
}

void Texture::ReleaseAll() {
  for (Texture* texture : Uploaded()) {
    for (auto& level : texture->_levels) level.reset();
  }
  Uploaded().clear();
}

}  // namespace engine
