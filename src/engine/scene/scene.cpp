/*
 * Holds the roots of the scene and the recipes that fill them. Load destroys what is not
 * persistent and builds the new scene in one go. LoadInBackground first spreads the recipe's
 * preparations over frames, each call of ContinueLoad posting the next through FrameLoop, and then
 * waits for permission before it calls Load.
 */
#include "engine/scene/scene.h"

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/render/camera.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/life_cycle.h"

namespace engine {
namespace {

// Progress rests here once the preparations are done, until `allow_activation` lets the scene be
// built.
constexpr float kLoadedProgress = 0.9f;
constexpr std::size_t kPreparationFrames = 6;
constexpr auto kFrameBudget = std::chrono::milliseconds(20);

struct Recipe {
  std::function<void()> build;
  std::vector<Preparation> preparations;
};

std::map<std::string, Recipe>& Recipes() {
  static std::map<std::string, Recipe> recipes;
  return recipes;
}

const Recipe& RecipeOf(const std::string& name) {
  const auto found = Recipes().find(name);
  if (found == Recipes().end()) throw std::invalid_argument("there is no scene called " + name);
  return found->second;
}

std::string current_name;

// An inactive object hides its whole branch from the visit. The visitor must not add or remove
// children of an object being walked, since the list is not copied.
void Visit(Object& object, const std::function<void(Object&)>& visit) {
  if (!object.ActiveSelf()) return;
  visit(object);
  for (Object* child : object.Children()) Visit(*child, visit);
}

void DestroyObjects(bool persistent_too) {
  for (Object* root : {&Scene::Interface(), &Scene::Stage(), &Scene::World()}) {
    for (Object* child : std::vector(root->Children())) {
      // The stage is itself a child of the world, and must outlast every scene because Stage()
      // keeps a reference to it.
      if (child != &Scene::Stage() && (persistent_too || !child->persistent)) child->Destroy();
    }
  }
}

void ContinueLoad(std::string name, std::shared_ptr<SceneLoad> load, std::size_t done) {
  const auto& preparations = RecipeOf(name).preparations;
  if (load->progress >= kLoadedProgress && load->allow_activation) {
    load->progress = 1;
    load->is_done = true;
    Scene::Load(name);
    return;
  }
  // With 13 preparations a frame takes at most 13 / 6 + 1 = 3, so they need at least five frames:
  // 3, 6, 9, 12, 13.
  const std::size_t last = std::min(preparations.size(), done + preparations.size() / kPreparationFrames + 1);
  // Counted before each runs, so that one that throws is not run again, and the rest still are.
  const auto next = std::make_shared<std::size_t>(done);
  // Posted before the work, so a throw below does not break the chain. The shared counter lets the
  // posted call see how far this one got.
  FrameLoop::Post([=] { ContinueLoad(name, load, *next); });
  // A long one, such as a synced catalogue of thousands of records, has the rest of its frame to itself, and one
  // that is not done by then goes on in the next.
  const auto until = std::chrono::steady_clock::now() + kFrameBudget;
  // The first always runs, and the others only while the frame's time lasts.
  while (*next < last && (*next == done || std::chrono::steady_clock::now() < until)) {
    const std::size_t step = (*next)++;
    if (!preparations[step](until)) {
      *next = step;
      break;
    }
  }
  // After 3 of 12 this gives 0.225. With no preparations the first branch is taken, and nothing is
  // divided by zero.
  load->progress = *next == preparations.size() ? kLoadedProgress : kLoadedProgress * *next / preparations.size();
}

}  // namespace

// The roots are never freed, so that no order of static destruction matters.
Object& Scene::World() {
  static Object& world = *new Object("World", nullptr);
  return world;
}

Object& Scene::Stage() {
  static Object& stage = []() -> Object& {
    Object& plane = World().AddChild("Stage").SetScale(kStageUnit);
    plane.position.z = kStageZ;
    return plane;
  }();
  return stage;
}

Object& Scene::Interface() {
  // Makes the screen's full height two units of the world, whatever its size in points.
  static Object& interface = (new Object("Interface", nullptr))->SetScale(2 / kScreenSize.y);
  return interface;
}

Handle<Object> Scene::Find(std::string_view name) {
  Handle<Object> found;
  ForEachActive([&](Object& object) {
    // The first match is kept, though the walk goes on. The world is searched before the
    // interface.
    if (!found && object.name == name) found = object;
  });
  return found;
}

void Scene::ForEachActive(const std::function<void(Object&)>& visit) {
  Visit(World(), visit);
  Visit(Interface(), visit);
}

void Scene::Build(const std::function<void()>& build) { LifeCycle::Defer(build); }

Object& Scene::Instantiate(const Template& make, Object& parent) {
  Object* copy = nullptr;
  // Inside Build, so components are created only when the whole copy stands, unless an outer build
  // is still running.
  Build([&] { copy = &make(parent); });
  return *copy;
}

void Scene::Register(std::string name, std::function<void()> build, std::vector<Preparation> preparations) {
  Recipes()[std::move(name)] = {std::move(build), std::move(preparations)};
}

void Scene::Load(const std::string& name) {
  // Looked up first, so an unknown name throws before anything is destroyed.
  const Recipe& recipe = RecipeOf(name);
  DestroyObjects(false);
  // Steps run by the destruction above still read the old name, and those of the new scene read
  // the new one.
  current_name = name;
  Build(recipe.build);
}

void Scene::Clear() { DestroyObjects(true); }

std::shared_ptr<SceneLoad> Scene::LoadInBackground(const std::string& name) {
  // Called only for its throw, so an unknown name fails here and not in a later frame.
  RecipeOf(name);
  auto load = std::make_shared<SceneLoad>();
  FrameLoop::Post([=] { ContinueLoad(name, load, 0); });
  return load;
}

const std::string& Scene::CurrentName() { return current_name; }

}  // namespace engine
