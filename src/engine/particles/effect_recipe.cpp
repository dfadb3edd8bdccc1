/*
 * Turns a JSON file under effects/ into an EffectRecipe that is kept for the rest of the run and
 * shared by its users. Named looks in its cache and, on a miss, loads the file for Read, which has
 * ReadEmitter fill in each emitter. Keys left out get the defaults given here.
 */
#include "engine/particles/effect_recipe.h"

#include <map>

#include "engine/render/texture.h"
#include "engine/resources/data_node.h"

namespace engine {
namespace {

EffectRecipe::Emitter ReadEmitter(const DataNode& node) {
  node.AllowOnly({"pictures", "colors", "rate", "burst", "times", "scatter", "at",    "area", "direction", "speed",
                  "gravity",  "drag",   "life", "size",  "grow",  "fade",    "angle", "spin", "align",     "sway"});
  // By default a particle fades in over the first 0.1 of its life and out over the last 0.3, keeps
  // its size (grow 1 to 1) and may head anywhere from 0 to 360 degrees.
  EffectRecipe::Emitter emitter{.burst = node["burst"].Integer(0),
                                .rate = node["rate"].Number(0),
                                .gravity = node["gravity"].Number(0),
                                .drag = node["drag"].Number(0),
                                .sway = node["sway"].Number(0),
                                .scatter = node["scatter"].Pair(Vec2(0)),
                                .at = node["at"].Pair(Vec2(0)),
                                .area = node["area"].Pair(Vec2(0)),
                                .direction = node["direction"].Pair({0, 360}),
                                .speed = node["speed"].Pair(Vec2(0)),
                                .life = node["life"].Pair(Vec2(1)),
                                .size = node["size"].Pair(Vec2(24)),
                                .grow = node["grow"].Pair(Vec2(1)),
                                .fade = node["fade"].Pair({0.1f, 0.3f}),
                                .angle = node["angle"].Pair(Vec2(0)),
                                .spin = node["spin"].Pair(Vec2(0)),
                                .align = node["align"].Flag(false)};
  for (const DataNode& picture : node["pictures"].Items()) {
    if (!emitter.pictures.emplace_back(Texture::Named(picture.Text()))) picture.Fail("there is no such picture");
  }
  // Spawn picks an index into this list and Draw looks it up, so an empty one must not get
  // through.
  if (emitter.pictures.empty()) node["pictures"].Fail("expected at least one picture");
  for (const DataNode& color : node["colors"].Items()) emitter.colors.push_back(color.Colour());
  // Spawn picks from the colours too, so one default Color fills an empty list.
  if (emitter.colors.empty()) emitter.colors.emplace_back();
  for (const DataNode& time : node["times"].Items()) emitter.times.push_back(time.Number());
  // Without times, the burst comes once at the start of each round.
  if (emitter.times.empty()) emitter.times.push_back(0);
  return emitter;
}

EffectRecipe Read(const DataNode& node) {
  node.AllowOnly({"duration", "loop", "warm", "emitters"});
  EffectRecipe recipe{node["duration"].Number(1), node["warm"].Number(0), node["loop"].Flag(false), {}};
  if (recipe.duration < 0.01f) node["duration"].Fail("expected at least 0.01");
  for (const DataNode& emitter : node["emitters"].Items()) recipe.emitters.push_back(ReadEmitter(emitter));
  return recipe;
}

}  // namespace

std::shared_ptr<const EffectRecipe> EffectRecipe::Named(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const EffectRecipe>> recipes;
  // This puts in a null entry for a new name. If reading the file throws, the entry stays null and
  // the next call reads again.
  auto& recipe = recipes[name];
  if (!recipe) recipe = std::make_shared<EffectRecipe>(Read(DataNode::Load("effects/" + name + ".json")));
  return recipe;
}

}  // namespace engine
