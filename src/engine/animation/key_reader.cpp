/*
 * Compiles data nodes into clips whose times are in seconds. Read begins with the moves of the
 * "from" pose, and ReadLine then adds those of each line: KeyLine parses the words, Timed gives
 * them their times, and Include copies in the clips they play. Sorting, and then the spelling out
 * of each "rest", must wait until all lines are in. ReadProps and ReadPoses add to the skeleton
 * and the book that later words are looked up in, so they go before any line that uses those
 * names.
 */
#include "engine/animation/key_reader.h"

#include <algorithm>

#include "engine/animation/key_line.h"
#include "engine/animation/words.h"
#include "engine/resources/data_node.h"

namespace engine {
namespace {

constexpr float kMoveSeconds = 0.3f;
/// A slower move that overshot would look like a mistake.
constexpr float kLongestOvershoot = 0.45f;
constexpr float kPictureSeconds = 0.15f;
// Beats multiplied and summed as floats can miss a border by a hair; less than this counts as on
// it.
constexpr float kSlack = 1e-3f;

/// When a line happens, in seconds.
struct Span {
  float start = 0;
  std::optional<float> end;

  Span Later(float by) const { return {start + by, end ? std::optional(*end + by) : std::nullopt}; }
};

Span ReadSpan(std::string_view word, float beat) {
  const auto mark = word.find_first_of("-+");
  const auto start = WordAsNumber(word.substr(0, mark));
  if (start && mark == word.npos) return {*start * beat, {}};
  const auto second = start ? WordAsNumber(word.substr(mark + 1)) : std::nullopt;
  if (!second) throw WordError("a line begins with its time: \"2\", \"2-3.5\" or \"2+1.5\"");
  // With a beat of 0.5 s, "2-3.5" and "2+1.5" both run from 1 s to 1.75 s.
  const float end = word[mark] == '+' ? *start + *second : *second;
  if (end <= *start) throw WordError("it must end after it begins");
  return {*start * beat, end * beat};
}

template <class Work>
void Checked(const DataNode& node, Work work) {
  try {
    work();
  } catch (const WordError& error) {
    node.Fail(error.what());
  }
}

Move Timed(Move move, const Span& span, std::optional<MoveEase> ease, const Clip& clip) {
  const bool goes_on = move.Repeats() || move.choices.size() > 1;
  move.start = span.start;
  // Without an end of its own, a wave or a row of pictures lasts to the end of the clip, and
  // anything else takes 0.3 s.
  move.end = span.end.value_or(goes_on ? clip.length : span.start + kMoveSeconds);
  move.ease = ease.value_or(move.end - move.start > kLongestOvershoot ? MoveEase::Smooth : MoveEase::Back);
  // Whatever ease the line asks for, a depth changes at once, as one halfway would slip between
  // other bones.
  if (move.kind == Move::Kind::Value && move.channel == Channel::Depth) move.ease = MoveEase::Cut;
  move.period *= clip.beat.value_or(1);
  // A single hop is a throw or a jump, whose arc must be true from end to end.
  move.steady = (clip.loop && span.start == 0 && !span.end) || (move.kind == Move::Kind::Hop && move.period == 0);
  // Must follow the line above, which asks whether a period was given. Three pictures over 0.6 s
  // get 0.2 s each; without an end they change every 0.15 s, over and over. A lone wave or hop
  // gets the whole span.
  if (move.period == 0) {
    const auto pictures = static_cast<float>(move.choices.size());
    move.period = pictures > 1 && !span.end ? kPictureSeconds : (move.end - move.start) / std::max(pictures, 1.f);
  }
  return move;
}

/// Copies another clip's moves in: once, or over and over until the span ends.
void Include(const KeyLine::Played& played, const Span& span, const Skeleton& skeleton, Clip& clip) {
  const Clip& other = *played.clip;
  // A clip of 0.4 s beats played in one of 0.6 s beats takes 1.5 times as long. If either has no
  // beat, its seconds are kept.
  const float tempo = clip.beat && other.beat ? *clip.beat / *other.beat : 1;
  const float pass = other.length * tempo, end = span.end.value_or(span.start + pass);

  Move rest;
  rest.kind = Move::Kind::Rest;
  // The copied clip expects a figure at rest, so what came before is undone first.
  clip.moves.push_back(Timed(rest, {span.start, {}}, {}, clip));
  for (float start = span.start; start < end - kSlack; start += pass) {
    for (Move move : other.moves) {
      // A wave that runs through the whole loop is copied once, in the first pass, and stretched
      // over the full span; a copy for each pass would swell and die down every time. The end is
      // divided by the tempo because it is multiplied by it below.
      if (move.Repeats() && move.steady && move.end - move.start >= other.length) {
        if (start > span.start) continue;
        move.end = (end - start) / tempo;
        move.steady = false;
      }
      // An end of 0 is what ReadStill leaves on the "from" pose, which would make the figure jump
      // here.
      if (move.end == 0) move.end = kMoveSeconds;
      move.start = start + move.start * tempo;
      move.end = start + move.end * tempo;
      move.period *= tempo;
      // A wave or a row of pictures stops with the span, but a move that has begun may finish
      // after it.
      if (move.Repeats() || move.choices.size() > 1) move.end = std::min(move.end, end);
      if (move.start < end - kSlack) clip.moves.push_back(played.mirrored ? Mirrored(move, skeleton) : move);
    }
  }
}

/// Puts in place of each "rest" the moves that undo whatever the clip does to the figure's own bones.
std::vector<Move> WithRestsSpeltOut(const std::vector<Move>& moves, const Pose& rest) {
  std::vector<Move> undoing, result;
  for (const Move& move : moves) {
    // A bone beyond the rest pose was added to a copy of the skeleton, and has nothing here to go
    // back to.
    if (move.Repeats() || move.kind == Move::Kind::Rest || move.bone >= std::ssize(rest.bones)) continue;
    if (std::any_of(undoing.begin(), undoing.end(), [&](const Move& known) { return SetTheSame(known, move); }))
      continue;
    // The copy keeps the kind, bone and channel. All three targets are filled in, and the kind
    // picks the one that counts.
    Move& undo = undoing.emplace_back(move);
    undo.value = rest.bones[move.bone][move.channel];
    undo.place = rest.bones[move.bone].places.front();
    undo.choices = {rest.bones[move.bone].choice};
  }
  for (auto move = moves.begin(); move != moves.end(); ++move) {
    if (move->kind != Move::Kind::Rest) {
      result.push_back(*move);
      continue;
    }
    // Of the moves that start together with the rest, those listed after it win, and nothing
    // undoes them; those before it are undone. This needs the stable order that Read sorts into.
    const auto later = std::find_if(move, moves.end(), [&](const Move& each) { return each.start > move->start; });
    for (Move undo : undoing) {
      if (std::any_of(move, later, [&](const Move& each) { return SetTheSame(each, undo); })) continue;
      undo.start = move->start, undo.end = move->end, undo.ease = move->ease;
      result.push_back(std::move(undo));
    }
  }
  return result;
}

}  // namespace

void KeyReader::ReadProps(const DataNode& props) {
  // All are named first, so that one may rest on another that is listed after it.
  for (const auto& [name, words] : props.Members()) {
    if (_skeleton.Find(name)) words.Fail("a bone has this name");
    Bone bone;
    bone.name = name;
    bone.art = {"{}"};
    BonePose& rest = _skeleton.rest.bones[_skeleton.Add(std::move(bone), {})];
    rest[Channel::Shown] = 0;
    if (const auto held = _rig.depths.find("held"); held != _rig.depths.end()) rest[Channel::Depth] = held->second;
  }
  // The prop is the first subject, so "@hand" alone places it. The moves end at 0, so applying
  // them at 0 settles them in full.
  for (const auto& [name, words] : props.Members()) ReadStill(words, name).Apply(0, _skeleton.rest);
}

void KeyReader::ReadPoses(const DataNode& poses) {
  for (const auto& [name, words] : poses.Members()) {
    if (!_poses.emplace(name, words.Text()).second) words.Fail("another pose has this name");
  }
  // The clips are thrown away: this only finds mistakes, also in a pose that no clip uses. It
  // comes second so that a pose may name a later one.
  for (const auto& [name, words] : poses.Members()) ReadStill(words);
}

// The moves keep their start and end of 0. Only moves are taken; cues and played clips among the
// words are dropped.
Clip KeyReader::ReadStill(const DataNode& words, const std::string& subject) const {
  KeyLine line(_rig, _skeleton, _poses);
  Checked(words, [&] { line.Read(words.Text(""), subject); });
  Clip clip;
  clip.moves = std::move(line.moves);
  return clip;
}

Clip KeyReader::ReadForAnimator(std::string name, const DataNode& node) const {
  node.AllowOnly({"length", "beat", "loop", "from", "keys"});
  Clip clip = Read(std::move(name), node);
  // A clip may wear a look of the rig, as a costume while it plays; the rest is for a cut-scene.
  const auto scenes_only = [this](const Cue& cue) {
    // Leans on the order of Cue::Kind: the three calls come first, and a kind added after them is
    // refused here.
    return cue.kind > Cue::Kind::CallOnLeaving && !(cue.kind == Cue::Kind::Wear && _rig.looks.contains(cue.name));
  };
  if (std::any_of(clip.cues.begin(), clip.cues.end(), scenes_only)) {
    node["keys"].Fail("only a cut-scene can have sounds, effects and props to wear");
  }
  return clip;
}

Clip KeyReader::Read(std::string name, const DataNode& node) const {
  Clip clip = ReadStill(node["from"]);
  clip.name = std::move(name);
  clip.loop = node["loop"].Flag(false);
  if (node["beat"]) clip.beat = node["beat"].Number();
  if (clip.beat.value_or(1) <= 0) node["beat"].Fail("must be more than 0");
  // A length of 8 with a beat of 0.5 s gives 4 s.
  clip.length = node["length"].Number() * clip.beat.value_or(1);
  if (clip.length <= 0) node["length"].Fail("must be more than 0");

  for (const DataNode& line : node["keys"].Items()) Checked(line, [&] { ReadLine(line, clip); });
  // Clip::Apply stops at the first move that starts too late, so the order is needed. For equal
  // starts the file's order stays, with the "from" pose first.
  std::stable_sort(clip.moves.begin(), clip.moves.end(),
                   [](const Move& a, const Move& b) { return a.start < b.start; });
  std::stable_sort(clip.cues.begin(), clip.cues.end(), [](const Cue& a, const Cue& b) { return a.start < b.start; });
  clip.moves = WithRestsSpeltOut(clip.moves, _rig.skeleton.rest);
  return clip;
}

void KeyReader::ReadLine(const DataNode& node, Clip& clip) const {
  const std::string text = node.Text();
  const auto space = std::min(text.find(' '), text.size());
  const Span first = ReadSpan(text.substr(0, space), clip.beat.value_or(1));
  KeyLine line(_rig, _skeleton, _poses);
  line.Read(text.substr(space));

  for (int repeat = 0; repeat < line.count; ++repeat) {
    // "x3/0.5" on a line at 1 gives starts at 1, 1.5 and 2 beats.
    const Span span = first.Later(repeat * line.every * clip.beat.value_or(1));
    if (span.start > clip.length + kSlack) throw WordError("it begins after the end");
    const bool mirrored = line.alternate && repeat % 2 == 1;
    // Played clips go in before the line's own moves, which can so override them and survive the
    // rest that Include begins with. A mirrored clip in a mirrored repeat is back on its own side.
    for (const auto& played : line.played) Include({played.clip, played.mirrored != mirrored}, span, _skeleton, clip);
    for (const Move& move : line.moves) {
      clip.moves.push_back(Timed(mirrored ? Mirrored(move, _skeleton) : move, span, line.ease, clip));
    }
    for (Cue cue : line.cues) {
      // A start within the slack may lie just past the end, where it would not be reached.
      cue.start = std::min(span.start, clip.length);
      cue.end = span.end;
      clip.cues.push_back(std::move(cue));
    }
  }
}

}  // namespace engine
