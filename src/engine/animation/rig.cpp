/*
 * Shows a figure in the pose it is handed, and chooses and draws its pictures. ShowPose is the
 * main path: it blends in a fade, adds held props, pins, breath, blinks and speech, solves the
 * skeleton into frames, chooses the pictures and moves the attached objects along. The frames, the
 * pictures and the shown pose share the bone's index, and the drawing and the questions about
 * bones use what the last ShowPose left. Slots and costumes only change which pictures are chosen,
 * and do so at once.
 */
#include "engine/animation/rig.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"
#include "engine/render/canvas.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

/// Unevenly spaced, one of them a double blink, and the same in every run.
constexpr float kBlinks[] = {2.1f, 5.6f, 8.2f, 8.55f, 12.4f};
constexpr float kBlinkCycle = 14, kBlinkSeconds = 0.11f;
/// The mouth stays closed through a gap between words, rather than flashing the pose's grin.
constexpr float kPauseSeconds = 0.25f;
/// How fast a pinned bone closes on its point: nine tenths of the way in a tenth of a second.
constexpr float kPinPull = 23;

void BlendInto(Pose& pose, const Pose& from, float share) {
  // Fade has cut the old pose down to the rig's own bones, so those that a cut-scene added keep
  // their new values.
  for (std::size_t i = 0; i < from.bones.size(); ++i) {
    BonePose& bone = pose.bones[i];
    // The new depth holds from the start, as one halfway would slip between other bones.
    const float depth = bone[Channel::Depth];
    for (std::size_t c = 0; c < bone.values.size(); ++c) {
      bone.values[c] = glm::mix(from.bones[i].values[c], bone.values[c], share);
    }
    bone[Channel::Depth] = depth;
    // The old places keep a weight of what is left of the fade, so the bone glides from one anchor
    // to another.
    bone.MoveTowards(from.bones[i].places, 1 - share);
    if (bone.choice.empty()) bone.choice = from.bones[i].choice;
  }
}

}  // namespace

struct Rig::State {
  struct Picture {
    std::string name;
    std::shared_ptr<Texture> texture;
  };

  std::shared_ptr<const RigData> data;
  std::shared_ptr<const Skeleton> skeleton;
  /// `posed` is as it was asked for and blended; `shown` also breathes, blinks, speaks and holds the props.
  Pose posed, shown, fading_from;
  // Starts as quiet for long enough, so that a new figure does not count as speaking.
  float fade_left = 0, fade_length = 0, quiet_for = kPauseSeconds;
  double age = 0;
  std::vector<BoneFrame> frames;
  std::vector<Picture> pictures;
  /// `Texture::NamesChanged()` when the pictures were chosen, and the names looked for since that had none.
  long names_changed = -1;
  std::set<std::string, std::less<>> unnamed;
};

Rig::Rig(const std::string& name) : Rig(RigData::Load(name)) {}

Rig::Rig(std::shared_ptr<const RigData> data) : _state(std::make_unique<State>()), _slots(data->slots) {
  _state->data = data;
  for (const auto& zone : data->zones) _zones.push_back({zone.name, object().AddChild(zone.name), zone.size});
  for (const auto& prop : data->props) {
    Object& holder = object().AddChild(prop.name);
    holder.Hide();
    holder.depth = -1;
    // The prop's rig is built by this same constructor, with its own props in turn.
    if (!prop.rig.empty()) holder.Add<Animator>(holder.Add<Rig>(prop.rig));
    _props.emplace_back(holder);
  }
  // Fills the frames and pictures, so that bones can be asked for before the first update. The
  // zones and props must exist by now, as it moves them.
  ShowPose(data->skeleton.rest, 0);
}

Rig::~Rig() = default;

void Rig::SetSlot(const std::string& slot, std::string value) {
  _slots[slot] = std::move(value);
  ChoosePictures();
}

std::string Rig::Slot(std::string_view slot) const {
  // A costume covers the slots it names and leaves the values beneath as they are, so taking it
  // off brings them back.
  if (_costume) {
    if (const auto worn = _costume->find(slot); worn != _costume->end()) return worn->second;
  }
  const auto found = _slots.find(slot);
  return found == _slots.end() ? "" : found->second;
}

void Rig::Pin(std::string_view bone, std::optional<Vec2> at) {
  const int pinned = BoneNamed(bone);
  if (!at) {
    _pins.erase(pinned);
  } else if (const auto held = _pins.find(pinned); held != _pins.end()) {
    // Only the goal moves; the bone goes on from where the pin has it now. A new pin sets out from
    // the bone's present point, so it does not jump.
    held->second.at = *at;
  } else {
    _pins[pinned] = {*at, Frame(pinned).Point()};
  }
}

void Rig::PutOn(const Look* costume) {
  // The pointer is kept and compared, not the contents, so the look must stay alive while it is
  // worn.
  if (costume == _costume) return;
  _costume = costume;
  ChoosePictures();
}

const Rig::Look* Rig::FindLook(std::string_view look) const {
  const auto found = Data().looks.find(look);
  return found == Data().looks.end() ? nullptr : &found->second;
}

bool Rig::Wear(std::string_view look) {
  const Look* slots = FindLook(look);
  if (!slots) return false;
  // Unlike a costume, this overwrites the slots for good.
  for (const auto& [slot, value] : *slots) SetSlot(slot, value);
  return true;
}

Handle<Object> Rig::Prop(std::string_view name) const {
  const auto& props = Data().props;
  const auto found =
      std::find_if(props.begin(), props.end(), [&](const RigData::Prop& prop) { return prop.name == name; });
  // The holders were made in the order of the data, so one index serves for both lists.
  return found == Data().props.end() ? nullptr : _props[found - Data().props.begin()];
}

int Rig::BoneNamed(std::string_view bone) const {
  // Looks in the skeleton shown last, so a cut-scene's prop is found only while its poses are
  // shown.
  const auto found = _state->skeleton->Find(bone);
  if (!found) throw std::invalid_argument("the rig has no bone " + std::string(bone));
  return *found;
}

Vec2 Rig::BonePosition(std::string_view bone) const { return Frame(BoneNamed(bone)).Point(); }
const std::string& Rig::BonePicture(std::string_view bone) const { return _state->pictures[BoneNamed(bone)].name; }
const RigData& Rig::Data() const { return *_state->data; }
bool Rig::IsFading() const { return _state->fade_left > 0; }
const Pose& Rig::ShownPose() const { return _state->shown; }
const BoneFrame& Rig::Frame(int bone) const { return _state->frames[bone]; }

void Rig::Fade(float seconds) {
  const auto own_bones = std::ssize(Data().skeleton.bones);
  _state->fade_left = _state->fade_length = seconds;
  // Taken before props, pins and breath were added, since ShowPose adds them again to each blended
  // pose. It does include an earlier fade, so a new one started halfway goes on from the mixture.
  _state->fading_from = _state->posed;
  _state->fading_from.bones.resize(own_bones);
  // A turn of 350 becomes -10.
  for (BonePose& bone : _state->fading_from.bones) {
    // Half a turn at most is unwound, after a pirouette.
    bone[Channel::Turn] = std::remainder(bone[Channel::Turn], 360.f);
    for (Place& place : bone.places) {
      // A cut-scene's props are about to go, so a hand that follows one sets out from where it is now.
      if (place.anchor >= own_bones) place = {kCanvas, Frame(place.anchor).Point(place.offset), place.weight};
    }
  }
}

// The pointer leads to the skeleton but shares ownership of the whole data, so nothing is copied.
void Rig::ShowPose(Pose pose, float elapsed) { ShowPose({_state->data, &Data().skeleton}, std::move(pose), elapsed); }

void Rig::ShowPose(std::shared_ptr<const Skeleton> skeleton, Pose pose, float elapsed) {
  State& state = *_state;
  // Counted down before it is tested, so the frame that ends the fade shows the new pose whole,
  // and a fade of 0 is never divided by. With 0.3 s left of 0.4 the share is 0.25 before
  // smoothing.
  state.fade_left -= elapsed;
  if (IsFading())
    BlendInto(pose, state.fading_from, glm::smoothstep(0.f, 1.f, 1 - state.fade_left / state.fade_length));
  state.skeleton = std::move(skeleton);
  // Must be copied here, before the steps below add what Fade must not keep.
  state.posed = pose;
  for (std::size_t i = 0; i < _props.size(); ++i) {
    if (!_props[i]->ActiveSelf()) continue;
    pose.bones[Data().props[i].bone][Channel::Shown] = 1;
    Data().props[i].holding.Apply(0, pose);
  }
  for (auto& [bone, pin] : _pins) {
    // The exponential makes the pull independent of the frame rate: two frames of 0.05 s close as
    // much as one of 0.1 s, and an elapsed time of 0 moves nothing.
    pin.now = glm::mix(pin.now, pin.at, 1 - std::exp(-elapsed * kPinPull));
    pose.bones[bone].places = {{kCanvas, pin.now, 1}};
    pose.bones[bone][Channel::X] = pose.bones[bone][Channel::Y] = 0;
  }
  AddLife(pose, elapsed);
  state.frames = state.skeleton->Solve(pose);
  state.shown = std::move(pose);
  // Reads both the frames and the shown pose, so it comes after them.
  ChoosePictures();

  for (std::size_t i = 0; i < _props.size(); ++i) Attach(*_props[i], Data().props[i].bone);
  for (std::size_t i = 0; i < _zones.size(); ++i) {
    Attach(*_zones[i].object, Data().zones[i].place.anchor, Data().zones[i].place.offset);
  }
}

void Rig::AddLife(Pose& pose, float elapsed) {
  const RigData& data = Data();
  _state->age += elapsed;
  if (data.breathing) data.breathing->Apply(_state->age, pose);

  // At an age of 16.15 s this is 2.15, inside the blink from 2.1 to 2.21.
  const double now = std::fmod(_state->age, kBlinkCycle);
  if (std::any_of(std::begin(kBlinks), std::end(kBlinks),
                  [&](float blink) { return now >= blink && now < blink + kBlinkSeconds; })) {
    for (const int eye : data.blink.bones) {
      // Only an eye with an open picture is shut, so a pose that has its own closed or special
      // eyes keeps them.
      if (std::count(data.blink.open.begin(), data.blink.open.end(), pose.bones[eye].choice))
        pose.bones[eye].choice = data.blink.shut;
    }
  }

  BonePose& mouth = pose.bones[data.mouth.bone];
  // The louder of the two counts: the level set from outside or the clip's voice channel.
  const float level = std::max(_mouth_level, mouth[Channel::Voice]);
  _state->quiet_for = level > 0.02f ? 0 : _state->quiet_for + elapsed;
  if (_state->quiet_for >= kPauseSeconds) return;
  for (const auto& [shape, from] : data.mouth.shapes) {
    // The last shape reached wins, so the list must rise: with shapes from 0, 0.3 and 0.6, a level
    // of 0.4 gives the second. If none is reached, the pose's own mouth stays.
    if (level >= from) mouth.choice = shape;
  }
}

namespace {

/// Where an art's name holds a "{key}", and the key.
struct Blank {
  std::size_t open, length;
  std::string key;
};

std::optional<Blank> BlankIn(const std::string& name) {
  const auto open = name.find('{'), close = name.find('}');
  // A missing "{" is npos and so not before the "}"; the second test finds a missing "}".
  // "body_{coat}" gives 5, 6 and "coat". Only the first blank of a name is seen.
  if (open >= close || close == name.npos) return std::nullopt;
  return Blank{open, close - open + 1, name.substr(open + 1, close - open - 1)};
}

}  // namespace

std::string Rig::FilledIn(std::string name, int bone, const Look* look) const {
  const auto blank = BlankIn(name);
  if (!blank) return name;
  if (look) {
    if (const auto worn = look->find(blank->key); worn != look->end())
      return name.replace(blank->open, blank->length, worn->second);
  }
  // An empty key stands for the bone's own choice. A slot goes before a bone of the same name, and
  // a key that is neither is filled with nothing.
  const auto other = blank->key.empty()            ? bone
                     : _slots.contains(blank->key) ? std::nullopt
                                                   : _state->skeleton->Find(blank->key);
  return name.replace(blank->open, blank->length, other ? _state->shown.bones[*other].choice : Slot(blank->key));
}

std::vector<std::shared_ptr<Texture>> Rig::PicturesWearing(const Look& look) const {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < std::ssize(_state->skeleton->bones); ++i) {
    for (const std::string& art : _state->skeleton->bones[i].art) {
      // Only what the look changes: the rest is drawn already.
      const auto blank = BlankIn(art);
      if (!blank || !look.contains(blank->key)) continue;
      // Stops at the first art that has a picture, as ChoosePictures does, without changing what
      // is worn.
      if (auto texture = Texture::Named(FilledIn(art, i, &look))) {
        pictures.push_back(std::move(texture));
        break;
      }
    }
  }
  return pictures;
}

void Rig::ChoosePictures() {
  State& state = *_state;
  const auto filled_in = [&](std::string name, int bone) { return FilledIn(std::move(name), bone, nullptr); };

  // Each frame mostly chooses what the one before did, which is kept rather than looked for by name again.
  auto before = std::exchange(state.pictures, {});
  // After a change of names, a known name may mean another picture and a missing one may exist, so
  // both memories are dropped.
  if (state.names_changed != Texture::NamesChanged()) {
    before.clear();
    state.unnamed.clear();
  }
  state.names_changed = Texture::NamesChanged();
  // Each bone gets an entry, empty or not, because other methods index this by bone.
  state.pictures.assign(state.frames.size(), {});
  for (int i = 0; i < std::ssize(state.frames); ++i) {
    const Bone& bone = state.skeleton->bones[i];
    if (state.frames[i].shown < 0.01f || state.frames[i].alpha < 0.01f) continue;
    // The needed bone must come earlier in the skeleton, as its picture is chosen in this same
    // loop.
    if (bone.needs && !state.pictures[*bone.needs].texture) continue;
    // The arts are tried in order, and the first that has a picture is used.
    for (const std::string& art : bone.art) {
      std::string name = filled_in(art, i);
      if (i < std::ssize(before) && before[i].texture && before[i].name == name) {
        state.pictures[i] = std::move(before[i]);
        break;
      }
      // What he wears often has no picture for a bone (a cape, a hat), which was looked for among every picture's name
      // in each frame.
      if (state.unnamed.contains(name)) continue;
      if (auto texture = Texture::Named(name)) {
        state.pictures[i] = {std::move(name), std::move(texture)};
        break;
      }
      state.unnamed.insert(std::move(name));
    }
  }
}

void Rig::Attach(Object& child, int bone, Vec2 offset) const {
  const BoneFrame frame = bone == kCanvas ? BoneFrame() : Frame(bone);
  const Vec2 right = frame.matrix[0], up = frame.matrix[1];
  child.MoveTo(frame.Point(offset) - Data().origin);
  // Measured from the up axis, so a frame that is flipped sideways does not turn the child round.
  // An up of (-1, 0) gives 90 degrees.
  child.angles.z = glm::degrees(std::atan2(-up.x, up.y));
  child.scale = {glm::length(right), glm::length(up), 1};
}

void Rig::Draw(Canvas& canvas) { DrawFrom(canvas, drawn_from); }

void Rig::DrawFrom(Canvas& canvas, float least_depth, float below) const {
  const State& state = *_state;
  std::vector<int> order(state.frames.size());
  std::iota(order.begin(), order.end(), 0);
  const auto depth = [&](int bone) { return state.shown.bones[bone][Channel::Depth]; };
  // Bones of equal depth keep the skeleton's order, so they do not flicker over each other.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return depth(a) < depth(b); });
  for (const int bone : order) {
    Texture* texture = state.pictures[bone].texture.get();
    const float depth = state.shown.bones[bone][Channel::Depth];
    // The lower bound is included and the upper is not, so two calls that meet at 5 draw a bone at
    // 5 once, in the second.
    if (!texture || depth < least_depth || depth >= below) continue;
    const BoneFrame& frame = state.frames[bone];
    // A negative width mirrors the picture about its origin.
    const Vec2 size = texture->size * frame.shown * Vec2(state.skeleton->bones[bone].flipped ? -1 : 1, frame.stretch);
    const auto corner = [&](float x, float y) {
      // With an origin of (0.5, 0) and a size of 100 by 200, the corners run from (-50, 0) to (50,
      // 200) before the frame moves them.
      return frame.Point((Vec2(x, y) - texture->origin) * size) - Data().origin;
    };
    // An ease that overshoots can take the alpha above 1, so it is limited before the tint's own
    // alpha is applied.
    canvas.Quad(texture, std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)},
                (_tint * state.shown.bones[bone].Tint()).WithAlpha(std::min(frame.alpha, 1.f) * _tint.a));
  }
}

}  // namespace engine
