/*
 * Builds the nursery's objects and wires them into NurseryScene. Six rhymes get a handle and a tap
 * handler each, while the seven in the table carry their item id and share one handler. Every
 * rhyme button and the blocks add a wiggle to one common sequence.
 */
#include "content/item_ids.h"
#include "rooms/nursery/nursery.h"
#include "rooms/room_look.h"
#include "shell/cutscenes/play_cutscene.h"
#include "ui/tween_sequences/tween_loop_sequence.h"

namespace tollimo {
namespace {

using engine::Object;
using engine::Vec2;
namespace Item = DailyItemTypes;

// The furniture of the room's picture: five places along the shelf, and four cubbies to each side, each wide enough
// for a picture that a small finger finds.
constexpr float kPicture = 84;
// Place 0 is the middle, and -2 and 2 lie at x -192 and 192. Pictures of at most 84 on a pitch of
// 96 leave a gap of 12 or more.
Vec2 OnShelf(float place) { return {96 * place, 320}; }
// The columns are 92 apart and the rows 100, so pictures of 84 still leave 8 between columns and
// 16 between rows.
constexpr float kOuter = 245, kInner = 153, kUpper = -42, kLower = -142;

engine::Button& Rhyme(NurseryScene& nursery, Object& toys, const std::string& name, const char* itemId, Vec2 at) {
  engine::Button& button = look::ItemButton(toys, name, itemId, at);
  button.sprite->FitInto(Vec2(kPicture));
  nursery.tweenSeq->tweenList.emplace_back(button.object().Add<look::Wiggle>());
  return button;
}

void BuildRhymes(NurseryScene& nursery, Object& toys) {
  nursery.SheepButton = Rhyme(nursery, toys, "SheepButton", Item::NurseryBaBa, OnShelf(-2));
  nursery.SpiderButton = Rhyme(nursery, toys, "SpiderButton", Item::NurseryItsy, OnShelf(-1));
  nursery.StarButton = Rhyme(nursery, toys, "StarButton", Item::NurseryTwinkle, OnShelf(0));
  nursery.LondonButton = Rhyme(nursery, toys, "LondonButton", Item::NurseryLondon, OnShelf(1));
  nursery.MulberryButton = Rhyme(nursery, toys, "MulberryButton", Item::NurseryMulberry, OnShelf(2));
  // Takes one of the eight cubbies, and the table below fills the other seven; a new rhyme would
  // need a new place.
  nursery.OneTwoThreeButton = Rhyme(nursery, toys, "OneTwoThreeButton", Item::NurseryOneTwo, {-kOuter, kUpper});

  const std::pair<const char*, Vec2> cubbies[] = {
      {Item::NurseryABC, {-kInner, kUpper}},    {Item::NurseryOldMcd, {-kOuter, kLower}},
      {Item::NurseryRowRow, {-kInner, kLower}}, {Item::NurseryMonkey, {kInner, kUpper}},
      {Item::NurseryMary, {kOuter, kUpper}},    {Item::NurseryFinger, {kInner, kLower}},
      {Item::NurseryHead, {kOuter, kLower}},
  };
  for (const auto& [id, at] : cubbies) {
    // PlayRhymeButtonTapped reads the id back from this component, so a rhyme added to the table
    // needs no handler of its own.
    nursery.RhymeButtons.emplace_back(Rhyme(nursery, toys, "RhymeButton", id, at).object().Add<PlayCutsceneButton>(id));
  }
}

void BuildFloorToys(NurseryScene& nursery, Object& toys) {
  nursery.MusicBoxButton = look::PictureButton(toys, "MusicBoxButton", "Nursery_MusicBox", {-200, -298});
  Object& box = nursery.MusicBoxButton->object();
  // UpdateMusicBox chooses the picture when the room is shown.
  nursery.MusicBoxIconSprite = look::Icon(box, "MusicBoxIconSprite", "", {-6, 34}, 70);
  nursery.MusicNoteFX = look::Effect(box, "MusicNoteFX", "MusicNotes", {0, 50}).object();

  nursery.LearnButton = look::PictureButton(toys, "LearnButton", "Nursery_Blocks", {202, -314});
  nursery.tweenSeq->tweenList.emplace_back(nursery.LearnButton->object().Add<look::Wiggle>());
}

}  // namespace

NurseryScene& BuildNursery(Object& parent) {
  Object& room = look::Room(parent, "Nursery");
  auto& nursery = room.Add<NurseryScene>();
  // Has to exist before BuildRhymes and BuildFloorToys run, as both append to its list through the
  // nursery's handle.
  nursery.tweenSeq = room.Add<TweenLoopSequence>();
  nursery.tweenSeq->delayBetweenTween = 1;

  // Behind Tollimo, so that the scenery of a rhyme stands in front of them.
  Object& toys = look::BackProps(room);
  BuildRhymes(nursery, toys);
  BuildFloorToys(nursery, toys);
  nursery.NuseryLabel = look::SongTitle(room, "NuseryLabel");
  return nursery;
}

}  // namespace tollimo
