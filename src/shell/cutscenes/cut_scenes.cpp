/*
 * Lists the game's cut-scenes and builds an object for each under one CutSceneManager. Each holder
 * gets a Timeline, made with the entry's file name and the given character, and a PlayCutscene
 * that wraps it and carries the type and id by which the manager finds it. A search takes the
 * first match in the order of this table.
 */
#include "content/item_ids.h"
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "ui/look/theme.h"

namespace tollimo {
namespace {

using Type = CutSceneType;
namespace Item = DailyItemTypes;

struct Entry {
  /// In assets/cutscenes/.
  const char* file;
  // None for the scenes made by ById; they share it, so only the id tells them apart.
  Type type;
  // Empty for a scene that is asked for by type alone.
  const char* id = "";
};

// Here the item id is also the file name, so one string serves for both.
constexpr Entry ById(const char* id) { return {id, Type::None, id}; }

constexpr Entry kCutScenes[] = {
    {"Milk", Type::Milk},
    {"Biscuit", Type::Biscuit},
    {"Sandwich", Type::Sandwich},
    {"Donut", Type::Donut},
    {"Cake", Type::Cake},
    {"ChocolateBar", Type::ChocolateBar},
    {"Dolly", Type::Dolly},
    {"Chocobar", Type::Chocobar},
    {"IcecreamCone", Type::IcecreamCone},
    {"ToothPaste", Type::ToothPaste},
    {"Bath", Type::Bath},
    {"Shampoo", Type::Shampoo},
    {"Football", Type::Football},
    {"Cricket", Type::Cricket},
    {"Bubble", Type::Bubble},
    {"Whistle", Type::Whistle},
    {"Punchbox", Type::Punchbox},
    {"Punched", Type::Punched},
    {"Rain", Type::Rain},
    {"Balloon", Type::Balloon},
    {"Pichkari", Type::Pichkari},
    {"BlowCandle", Type::BlowCandle},
    {"Sparkler", Type::Sparkler},
    {"Fountain", Type::Fountain},
    {"Rocket", Type::Rocket},
    {"NewyrDance", Type::NewyrDance},
    {"NewyrCountDown", Type::NewyrCountDown},
    {"Marching", Type::Marching},
    {"Jets", Type::Jets},
    {"NurseryTwinkle", Type::NurseryTwinkle, Item::NurseryTwinkle},
    {"NurseryIncy", Type::NurseryIncy, Item::NurseryItsy},
    {"NurseryBaBaBlackSheep", Type::NurseryBaBaBlackSheep, Item::NurseryBaBa},
    {"NurseryLondon", Type::NurseryLondon, Item::NurseryLondon},
    {"NurseryMulberry", Type::NurseryMulberry, Item::NurseryMulberry},
    {"NurseryOneTwo", Type::NurseryOneTwo, Item::NurseryOneTwo},
    {"CountingEnglish", Type::CountingEnglish, Item::Learn123Eng},
    {"CountingHindi", Type::CountingHindi, Item::Learn123Hindi},
    {"CountingFrench", Type::CountingFrench, Item::Learn123French},
    {"CountingItalian", Type::CountingItalian, Item::Learn123Italian},
    ById(Item::NurseryABC),
    ById(Item::NurseryOldMcd),
    ById(Item::NurseryRowRow),
    ById(Item::NurseryMonkey),
    ById(Item::NurseryMary),
    ById(Item::NurseryFinger),
    ById(Item::NurseryHead),
};

}  // namespace

CutSceneManager& BuildCutScenes(engine::Object& parent, engine::Handle<engine::Animator> character) {
  auto& manager = parent.AddChild("CutSceneManager").Add<CutSceneManager>();
  for (const Entry& entry : kCutScenes) {
    // Not the bare name, which the thing that starts the scene often has.
    engine::Object& holder = manager.object().AddChild(std::string("CutScene_") + entry.file);
    auto& scene = holder.Add<PlayCutscene>();
    // PlayCutscene::OnCreate hooks onto this timeline's finish, so the handle has to be set before
    // that runs. The character is dereferenced for each entry and must not be null.
    scene.m_cutscene = holder.Add<engine::Timeline>(entry.file, *character);
    scene.m_cutscene->words_depth = look::depth::kWords;
    scene.m_cutscene->room_depth = look::depth::kBackProps - 10;
    scene.m_cutSceneType = entry.type;
    scene.CutSceneId = entry.id;
    // OnStart subscribes to the scenes in this list and both forms of PlayCutScene search it, so a
    // scene left out could not be started through them.
    manager.AllCutScenes.emplace_back(scene);
  }
  return manager;
}

}  // namespace tollimo
