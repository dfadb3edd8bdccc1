/*
 * Parses the words of a line of keys into moves, cues and clips to play. Read takes the words in
 * turn and tells them apart by their first mark; a word without one is a pose, whose own words are
 * read by a nested call into the same lists. ReadChange and what it calls turn a word into moves
 * that have no bone yet, and Add gives them one, or two for both sides. The subject and its side
 * carry over from word to word within one call, while the ease and the repeats belong to the whole
 * line. A bad word ends the reading with a WordError.
 */
#include "engine/animation/key_line.h"

#include <algorithm>
#include <cctype>

#include "engine/animation/words.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// A circle of poses is caught by depth alone: the line itself is 0, and the 17th pose inside
// another is refused.
constexpr int kDeepestPose = 16;

const std::map<std::string_view, Channel> kChannels = {
    {"x", Channel::X},         {"y", Channel::Y},           {"turn", Channel::Turn},   {"size", Channel::Size},
    {"width", Channel::Width}, {"height", Channel::Height}, {"alpha", Channel::Alpha}, {"depth", Channel::Depth},
    {"voice", Channel::Voice}, {"font", Channel::Font}};
const std::map<std::string_view, MoveEase> kEases = {
    {"back", MoveEase::Back}, {"smooth", MoveEase::Smooth}, {"linear", MoveEase::Linear}, {"in", MoveEase::In},
    {"out", MoveEase::Out},   {"bounce", MoveEase::Bounce}, {"cut", MoveEase::Cut}};
const std::map<std::string_view, Cue::Kind> kCues = {
    {"call", Cue::Kind::Call},   {"once", Cue::Kind::CallOnce}, {"leave", Cue::Kind::CallOnLeaving},
    {"sound", Cue::Kind::Sound}, {"voice", Cue::Kind::Voice},   {"fx", Cue::Kind::Effect},
    {"wear", Cue::Kind::Wear}};

[[noreturn]] void Unknown(std::string_view what, std::string_view name) {
  throw WordError("there is no " + std::string(what) + " \"" + std::string(name) + "\"");
}

template <class Table>
const auto& Lookup(const Table& table, std::string_view what, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) Unknown(what, name);
  return found->second;
}

float Number(std::string_view text) {
  const auto number = WordAsNumber(text);
  if (!number) throw WordError("\"" + std::string(text) + "\" is not a number");
  return *number;
}

float Period(std::string_view text) {
  // A period of 0 is kept to mean that none was given, and Swing and ChoiceAt divide by it.
  if (Number(text) <= 0) throw WordError("a period must be more than 0");
  return Number(text);
}

/// The text before and after a mark; all of it is before a mark that is not there.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char mark) {
  // The last mark counts: "a/b/2" gives "a/b" and "2". A mark at the very end leaves nothing after
  // it, which the callers take for no mark.
  const auto at = text.rfind(mark);
  if (at == text.npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

Move Set(Channel channel, float value) {
  Move move;
  move.channel = channel;
  move.value = value;
  return move;
}

std::vector<Move> ReadTint(std::string_view text) {
  // Skips the "#", or nothing of an empty text, for which substr(1) would throw the wrong kind of
  // error.
  const std::string_view digits = text.substr(!text.empty());
  const bool hex = std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
  if (text.size() != 7 || text[0] != '#' || !hex) throw WordError("expected a colour such as #FFC21F");
  const Color tint = Color::Hex(std::stoul(std::string(text.substr(1)), nullptr, 16));
  // A tint is three moves, so red, green and blue each ease on their own channel.
  return {Set(Channel::Red, tint.r), Set(Channel::Green, tint.g), Set(Channel::Blue, tint.b)};
}

Move ReadChoices(std::string_view text) {
  Move move;
  move.kind = Move::Kind::Choice;
  // "open,shut/0.2" changes picture every 0.2 beats. If the text ends with a quote, the slash
  // belongs to the quoted name and is no period.
  if (const auto [choices, period] = Cut(text, '/'); !period.empty() && !text.ends_with('\'')) {
    text = choices;
    move.period = Period(period);
  }
  move.choices = SplitWords(text, ',');
  if (move.choices.empty()) throw WordError("expected a picture");
  for (std::string& choice : move.choices) {
    // An opening quote stays, and CheckPictures looks for no sprite under a name that begins with
    // one.
    if (choice.size() > 1 && choice.ends_with('\'')) choice.pop_back();
    // A sprite's name is quoted too, if it has a space in it.
    if (choice.starts_with("$'")) choice.erase(0, 2);
  }
  return move;
}

Place Mirrored(Place place, const Skeleton& skeleton) {
  // The canvas has no entry among the bones, so its anchor must not be looked up there.
  if (place.anchor != kCanvas) place.anchor = skeleton.bones[place.anchor].mirror;
  place.offset.x = -place.offset.x;
  return place;
}

}  // namespace

Move Mirrored(Move move, const Skeleton& skeleton) {
  move.bone = skeleton.bones[move.bone].mirror;
  move.place = Mirrored(move.place, skeleton);
  // Only x and turn point to a side; a height or an alpha is the same on both.
  if (move.channel == Channel::X || move.channel == Channel::Turn) move.value = -move.value;
  return move;
}

bool SetTheSame(const Move& a, const Move& b) {
  // Sways and hops are left out because they add up: two of them on one channel are both wanted. A
  // place or a choice keeps the default channel, so it is compared by kind and bone.
  return !a.Repeats() && a.kind == b.kind && a.bone == b.bone && a.channel == b.channel;
}

void KeyLine::Read(std::string_view words, std::string subject, bool mirrored, int nesting) {
  if (nesting > kDeepestPose) throw WordError("a pose contains itself");
  bool subject_mirrored = mirrored;
  for (std::string word : SplitWords(words)) {
    // A "!" mirrors its word relative to the line or pose around it, so two of them, one inside
    // the other, cancel out.
    const bool flip = word.starts_with('!');
    word.erase(0, flip);
    const auto mark = word.find_first_of("=@.:/");
    // This must come before the marks are looked at: "x3/0.5" has a slash and would be read as a
    // change to a bone "x3".
    if (ReadManner(word)) continue;
    if (word.starts_with('+') || word.starts_with('-')) {
      subject = word.substr(1);
      subject_mirrored = mirrored != flip;
      Add({Set(Channel::Shown, word[0] == '+')}, subject, subject_mirrored);
    } else if (word == "rest") {
      // Only a marker for the moment. It skips Add, as it has no bone, and the key reader replaces
      // it once all lines are in.
      moves.emplace_back().kind = Move::Kind::Rest;
    } else if (mark == word.npos) {
      // The pose begins without a subject, and the subject it ends with does not come back to this
      // line.
      Read(Lookup(_poses, "pose", word), {}, mirrored != flip, nesting + 1);
    } else if (word[mark] == ':') {
      ReadCue(word.substr(0, mark), word.substr(mark + 1), mirrored != flip);
    } else {
      // A word that begins with its mark keeps both the bone and the side: after "!arm.x=5", a
      // ".y=3" is mirrored too.
      if (mark > 0) subject = word.substr(0, mark), subject_mirrored = mirrored != flip;
      Add(ReadChange(word.substr(mark)), subject, subject_mirrored);
    }
  }
}

bool KeyLine::ReadManner(const std::string& word) {
  if (kEases.contains(word)) {
    ease = kEases.at(word);
  } else if (word == "alt") {
    alternate = true;
  } else if (word.size() > 1 && word[0] == 'x' && std::isdigit(static_cast<unsigned char>(word[1]))) {
    const auto [times, period] = Cut(std::string_view(word).substr(1), '/');
    // The limit is applied before the conversion, since a number too large for an int could not be
    // converted.
    count = static_cast<int>(std::min(Number(times), 1000.f));
    every = Period(period);
  } else {
    return false;
  }
  return true;
}

void KeyLine::ReadCue(std::string_view kind, std::string_view rest, bool mirrored) {
  // Points into the rig's clips, which must hold the clip already and outlive this line.
  if (kind == "play") return played.push_back({Lookup(_rig.clips, "clip", rest).get(), mirrored});
  const auto [name, place] = Cut(rest, '@');
  Cue& cue = cues.emplace_back();
  cue.kind = Lookup(kCues, "cue", kind);
  cue.name = name;
  if (name.empty()) throw WordError("a cue needs a name");
  // In "sound:door@hand:0,20" the name is "door" and the place "hand:0,20".
  if (!place.empty()) cue.place = mirrored ? Mirrored(ReadPlace(place), _skeleton) : ReadPlace(place);
  if (cue.kind == Cue::Kind::Wear &&
      std::count_if(_rig.props.begin(), _rig.props.end(),
                    [&](const RigData::Prop& prop) { return prop.name == cue.name; }) == 0 &&
      !_rig.looks.contains(name)) {
    Unknown("prop or look of the rig", name);
  }
}

std::vector<Move> KeyLine::ReadChange(std::string_view change) const {
  if (change[0] == '=') return {ReadChoices(change.substr(1))};
  if (change[0] != '@') return ReadChannel(change.substr(1));
  Move move;
  move.kind = Move::Kind::Place;
  move.place = ReadPlace(change.substr(1));
  // A shift set earlier would push the bone off its new place. A ".x=5" later in the line replaces
  // this 0, but one before the "@" is lost.
  return {move, Set(Channel::X, 0), Set(Channel::Y, 0)};
}

std::vector<Move> KeyLine::ReadChannel(std::string_view change) const {
  const auto mark = change.find_first_of("=~^");
  if (mark == change.npos) throw WordError("expected =, ~ or ^ after \"" + std::string(change) + "\"");
  const std::string_view name = change.substr(0, mark), value = change.substr(mark + 1);
  if (name == "tint") return ReadTint(value);
  const Channel channel = Lookup(kChannels, "channel", name);
  if (change[mark] == '=') {
    const bool named = channel == Channel::Depth && !WordAsNumber(value);
    return {Set(channel, named ? Lookup(_rig.depths, "depth", value) : Number(value))};
  }
  // The phase is cut off first, then the period: "y~10/2+0.25" goes 10 far, in 2 beats, a quarter
  // of a period ahead. Without a period it stays 0, and the reader fills it in.
  const auto [wave, phase] = Cut(value, '+');
  const auto [reach, period] = Cut(wave, '/');
  Move move = Set(channel, Number(reach));
  move.kind = change[mark] == '~' ? Move::Kind::Sway : Move::Kind::Hop;
  if (!period.empty()) move.period = Period(period);
  if (!phase.empty()) move.phase = Number(phase);
  return {move};
}

Place KeyLine::ReadPlace(std::string_view text) const {
  auto [anchor, point] = Cut(text, ':');
  // Without a colon a comma tells the two apart: "10,20" is an offset and "hand" a bone.
  if (point.empty() && anchor.find(',') != anchor.npos) std::swap(anchor, point);
  Place place;
  if (!anchor.empty() || point.empty()) place.anchor = BoneNamed(std::string(anchor));
  if (!point.empty()) place.offset = {Number(Cut(point, ',').first), Number(Cut(point, ',').second)};
  return place;
}

int KeyLine::BoneNamed(std::string name) const {
  // "arm*" is looked up as "armR"; Add finds the other side through its mirror.
  std::replace(name.begin(), name.end(), '*', 'R');
  const auto bone = _skeleton.Find(name);
  if (!bone) Unknown("bone or prop", name);
  return *bone;
}

// Finds a misspelt picture while the file is read. Only the first art is tried, with the choice in
// its blank: "face_{}" and "smile" must give a sprite "face_smile".
void KeyLine::CheckPictures(const Move& move) const {
  const Bone& bone = _skeleton.bones[move.bone];
  const auto own = bone.art.empty() ? std::string::npos : bone.art.front().find("{}");
  for (const std::string& choice : move.choices) {
    if (own == std::string::npos) throw WordError("\"" + bone.name + "\" has no pictures to choose from");
    const std::string sprite = std::string(bone.art.front()).replace(own, 2, choice);
    if (!sprite.starts_with('\'') && !Texture::Named(sprite)) Unknown("sprite", sprite);
  }
}

void KeyLine::Add(std::vector<Move> changes, const std::string& subject, bool mirrored) {
  const auto add = [this](const Move& move) {
    // The later word wins. It also moves to the end of the list, after whatever it may have to
    // follow.
    std::erase_if(moves, [&](const Move& earlier) { return SetTheSame(earlier, move); });
    moves.push_back(move);
  };
  for (Move& move : changes) {
    move.bone = BoneNamed(subject);
    CheckPictures(move);
    // A plain name gives one move, on its own side or on the other; a name with "*" passes both
    // tests and gives two.
    if (!mirrored || subject.ends_with('*')) add(move);
    if (mirrored || subject.ends_with('*')) add(Mirrored(move, _skeleton));
  }
}

}  // namespace engine
