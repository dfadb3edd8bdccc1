#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/preparation.h"

namespace engine {

/// Makes a copy of something under a parent, and returns the copy. Use it through Scene::Instantiate.
using Template = std::function<Object&(Object& parent)>;

/// A scene being loaded. Its progress stops at 0.9 until activation is allowed.
struct SceneLoad {
  float progress = 0;
  bool allow_activation = false;
  bool is_done = false;
};

/// The tree of objects, under three roots that always exist, and the loading of one scene in place of another.
class Scene {
 public:
  /// In world units, seen by the room's camera. Also the place for objects that draw nothing.
  static Object& World();
  /// The plane that the character stands in, scaled so that from the camera's home it is the 576 x 1024 canvas.
  static Object& Stage();
  /// The 576 x 1024 canvas, origin at the centre and y up, seen by the interface's camera.
  static Object& Interface();

  /// The first active object of that name.
  static Handle<Object> Find(std::string_view name);
  /// Calls back for every active object, parents first.
  static void ForEachActive(const std::function<void(Object&)>& visit);

  /// Holds back all life-cycle steps until `build` returns, so that it can wire and hide what it makes first.
  static void Build(const std::function<void()>& build);
  static Object& Instantiate(const Template& make, Object& parent);

  /// A background load runs the `preparations`, a few each frame, before the scene is built.
  static void Register(std::string name, std::function<void()> build, std::vector<Preparation> preparations = {});
  /// Destroys all but the persistent objects, and builds that scene. Throws for an unknown name.
  static void Load(const std::string& name);
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
  static const std::string& CurrentName();
  /// Destroys every object, persistent or not.
  static void Clear();
};

}  // namespace engine
