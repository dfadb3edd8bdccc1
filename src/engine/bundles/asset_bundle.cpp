/*
 * Finds an asset by trying its name with one file ending after another, and builds it from the
 * unpacked files. Load wraps Read, which picks the kind and calls the reader for it. The readers
 * throw a DataError for a file that is there but wrong, and Load turns that into a warning and an
 * empty asset.
 */
#include "engine/bundles/asset_bundle.h"

#include <algorithm>

#include "engine/animation/key_reader.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"

namespace engine {
namespace {

Image Cut(const Image& sheet, const DataNode& area) {
  const auto numbers = area.Items();
  if (numbers.size() != 4) area.Fail("expected [left, top, width, height]");
  const int left = numbers[0].Integer(), top = numbers[1].Integer();
  const int width = numbers[2].Integer(), height = numbers[3].Integer();
  // Subtracting from the sheet's size, and not adding left to width, keeps huge numbers from
  // overflowing. On a sheet 100 wide, a left of 60 leaves 40, so a width of 50 fails.
  if (left < 0 || top < 0 || width < 1 || height < 1 || width > sheet.width - left || height > sheet.height - top) {
    area.Fail("it does not lie on the picture");
  }
  Image part = Image::Blank(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(sheet.At(left, top + y), 4 * width, part.At(0, y));
  return part;
}

std::shared_ptr<Animation> ReadAnimation(const std::string& name, const DataNode& file) {
  file.AllowOnly({"rig", "clip"});
  const std::string rig_name = file["rig"].Text();
  const auto rigs = Resources::Names("rigs", ".json");
  // Checked before loading, so that the error points at this entry of the clip's file.
  if (std::count(rigs.begin(), rigs.end(), rig_name) == 0) file["rig"].Fail("there is no such rig");
  const auto rig = RigData::Load(rig_name);
  // The reader is given copies of the skeleton and the poses, apart from those in the rig that the
  // animation shares.
  Skeleton skeleton = rig->skeleton;
  PoseBook poses = rig->poses;
  auto clip = std::make_shared<Clip>(KeyReader(*rig, skeleton, poses).ReadForAnimator(name, file["clip"]));
  return std::make_shared<Animation>(Animation{rig, std::move(clip)});
}

}  // namespace

const std::string* AssetBundle::File(const std::string& name) const {
  const auto found = _files.find(name);
  return found == _files.end() ? nullptr : &found->second;
}

std::optional<DataNode> AssetBundle::Document(const std::string& name) const {
  const std::string* text = File(name);
  return text ? std::optional(DataNode::Parse(*text, name)) : std::nullopt;
}

std::shared_ptr<Picture> AssetBundle::ReadPicture(const std::string& name) const {
  // With both files present, the PNG wins.
  const std::string* bytes = File(name + ".png") ? File(name + ".png") : File(name + ".jpg");
  if (!bytes) return nullptr;
  const auto image = Image::Decode(*bytes);
  if (!image) throw DataError(name + ": not a picture");
  // Like a built-in picture, it stays compressed until it is drawn.
  const auto picture = std::make_shared<Picture>();
  // The function owns a copy of the compressed bytes, so the texture can still be decoded after
  // the bundle has gone. The image decoded above serves to reject bad files early, to give the
  // size and to cut the parts.
  picture->texture =
      std::make_shared<Texture>(Vec2(image->width, image->height), [file = *bytes] { return Image::Decode(file); });

  if (const auto notes = Document(name + ".picture.json")) {
    notes->AllowOnly({"size", "origin", "parts"});
    Texture& texture = *picture->texture;
    texture.size = (*notes)["size"].Pair(texture.size);
    if (texture.size.x <= 0 || texture.size.y <= 0) (*notes)["size"].Fail("expected more than 0");
    texture.origin = (*notes)["origin"].Pair(texture.origin);
    for (const auto& [part, area] : (*notes)["parts"].Members()) {
      picture->parts[part] = Texture::FromImage(Cut(*image, area));
    }
  }
  return picture;
}

std::shared_ptr<Model> AssetBundle::ReadModel(const DataNode& file) const {
  file.AllowOnly({"meshes"});
  const auto model = std::make_shared<Model>();
  for (const auto& [name, cut_outs] : file["meshes"].Members()) {
    Mesh& mesh = model->meshes.emplace_back(Mesh{name, {}});
    for (const auto& [art, source] : cut_outs.Members()) {
      const auto picture = ReadPicture(source.Text());
      // ReadPicture's null only means that no such file exists. Read then tries the next kind, but
      // a model that names the picture cannot do without it, so the whole model fails.
      if (!picture) source.Fail("there is no such picture");
      mesh.cut_outs[art] = picture->texture;
    }
  }
  return model;
}

// The order decides when several files share a name: a picture Cat.png hides a sound Cat.ogg.
Asset AssetBundle::Read(const std::string& name) const {
  if (auto picture = ReadPicture(name)) return picture;
  if (const auto file = Document(name + ".clip.json")) return ReadAnimation(name, *file);
  if (const auto file = Document(name + ".model.json")) return ReadModel(*file);
  if (const auto file = Document(name + ".material.json")) {
    return std::make_shared<Material>(Material{(*file)["tint"].Colour()});
  }
  if (const std::string* bytes = File(name + ".ogg")) {
    if (auto sound = AudioClip::FromOgg(name, *bytes)) return sound;
    throw DataError(name + ": not Ogg Vorbis");
  }
  return {};
}

Asset AssetBundle::Load(const std::string& name) const {
  try {
    return Read(name);
  } catch (const DataError& error) {
    Log::Warning(std::string("[AssetBundle] ") + error.what());
    return {};
  }
}

}  // namespace engine
