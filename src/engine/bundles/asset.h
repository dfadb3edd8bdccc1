#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/scene/component.h"

/// The things that come in a bundle. README.md describes their files.
namespace engine {

class AudioClip;
class Texture;
struct Clip;
struct RigData;

struct Picture {
  std::shared_ptr<Texture> texture;
  /// If it is a sheet, the pictures on it.
  std::map<std::string, std::shared_ptr<Texture>> parts;
};

/// A clip, which can only be played on the rig that it was compiled for.
struct Animation {
  std::shared_ptr<const RigData> rig;
  std::shared_ptr<const Clip> clip;
};

/// What one slot of a rig can wear.
struct Mesh {
  std::string name;
  /// By the rig's art name, without the slot's value.
  std::map<std::string, std::shared_ptr<Texture>> cut_outs;
};

struct Model {
  std::vector<Mesh> meshes;
};

/// A colouring of meshes.
struct Material {
  Color tint;
};

/// Empty for something that did not load.
using Asset = std::variant<std::monostate, std::shared_ptr<Picture>, std::shared_ptr<AudioClip>,
                           std::shared_ptr<Animation>, std::shared_ptr<Model>, std::shared_ptr<Material>>;

inline bool IsLoaded(const Asset& asset) { return !std::holds_alternative<std::monostate>(asset); }

/// Null for an asset of another type.
template <class T>
std::shared_ptr<T> As(const Asset& asset) {
  const auto* held = std::get_if<std::shared_ptr<T>>(&asset);
  return held ? *held : nullptr;
}

/// On each child of a model's copy.
class SkinnedMesh final : public Component {
 public:
  Mesh shared_mesh;

  explicit SkinnedMesh(Mesh mesh) : shared_mesh(std::move(mesh)) {}
};

/// A new child at the parent's origin. It shows a picture or a model, and holds a sound without playing it.
Object& PlaceCopy(const Asset& asset, const std::string& name, Object& parent);

}  // namespace engine
