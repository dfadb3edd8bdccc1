/*
 * Turns a loaded asset into objects in the scene by trying it as each type that can be placed.
 * Anything else, an empty asset included, gives a bare child with the name.
 */
#include "engine/bundles/asset.h"

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

void ShowOn(Object& object, std::shared_ptr<Texture> texture) {
  auto& sprite = object.Add<Sprite>();
  sprite.SetTexture(std::move(texture));
  sprite.UsePictureOrigin();
}

}  // namespace

Object& PlaceCopy(const Asset& asset, const std::string& name, Object& parent) {
  Object& copy = parent.AddChild(name);
  if (const auto picture = As<Picture>(asset)) ShowOn(copy, picture->texture);
  if (const auto sound = As<AudioClip>(asset)) copy.Add<AudioSource>().clip = sound;
  if (const auto model = As<Model>(asset)) {
    for (const Mesh& mesh : model->meshes) {
      Object& part = copy.AddChild(mesh.name);
      part.Add<SkinnedMesh>(mesh);
      // Each cut-out gets a child of its own below its mesh, named after the art.
      for (const auto& [art, texture] : mesh.cut_outs) ShowOn(part.AddChild(art), texture);
    }
  }
  return copy;
}

}  // namespace engine
