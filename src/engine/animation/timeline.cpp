/*
 * Runs a scripted scene on a character's rig. Prepare reads the scene into a Script and makes an
 * audio source for each sound it names. Play takes over the character and shows the first pose;
 * from then on Advance begins the cues that are due, ends those that are over and poses the rig
 * for the new time. A scene ends through Stop, whether its length is reached, the character is
 * lost or a caller asks: it ends what still runs, hands the character back and raises OnFinished
 * last.
 */
#include "engine/animation/timeline.h"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/key_reader.h"
#include "engine/animation/rig_data.h"
#include "engine/animation/rig_front.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/label.h"
#include "engine/render/texture.h"
#include "engine/resources/data_node.h"
#include "engine/resources/log.h"
#include "engine/resources/resources.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kWidestWords = 540;
// A share of the font size: words of size 50 get an outline of 4.5.
constexpr float kOutlineShare = 0.09f;

std::string FileOf(const std::string& name) { return "cutscenes/" + name + ".json"; }
bool IsAudible(const Cue& cue) { return cue.kind == Cue::Kind::Sound || cue.kind == Cue::Kind::Voice; }

}  // namespace

// What Prepare makes of a scene. In its skeleton the rig's own bones come first and the scene's
// props after them, so an index from the rig's bone count on means a prop; ShowWords relies on
// this.
struct Timeline::Script {
  std::shared_ptr<Skeleton> skeleton;
  Clip clip;
  /// The rig's props that stay on when the scene is over.
  std::vector<std::string> kept;
};

Timeline::Timeline(std::string name, Animator& character) : _name(std::move(name)), _character(character) {}
// Defined here because the unique_ptr can delete a Script only where that type is complete.
Timeline::~Timeline() = default;

bool Timeline::Exists(const std::string& name) { return std::filesystem::exists(Resources::AssetPath(FileOf(name))); }

void Timeline::Prepare() {
  if (!_script) Prepare(DataNode::Load(FileOf(_name)));
}

void Timeline::Prepare(const DataNode& scene) {
  // Running entries point at cues inside the old script, which is freed below, so the scene must
  // end first.
  Stop();
  scene.AllowOnly({"length", "beat", "props", "poses", "from", "keys", "keep"});
  const RigData& rig = _character->GetRig().Data();
  // Filled aside and moved into place once everything has been read, so a scene that fails to read
  // leaves the earlier script as it was.
  auto script = std::make_unique<Script>();
  script->skeleton = std::make_shared<Skeleton>(rig.skeleton);
  PoseBook poses = rig.poses;
  KeyReader reader(rig, *script->skeleton, poses);
  reader.ReadProps(scene["props"]);
  reader.ReadPoses(scene["poses"]);
  script->clip = reader.Read(_name, scene);
  for (const DataNode& prop : scene["keep"].Items()) {
    if (!_character->GetRig().Prop(prop.Text())) prop.Fail("the rig has no such prop");
    script->kept.push_back(prop.Text());
  }
  _script = std::move(script);

  // Cues with the same sound name share one source, so a later one restarts it and the end of
  // either stops it. Sources from an earlier Prepare stay in the list and are used again.
  for (const Cue& cue : _script->clip.cues) {
    if (!IsAudible(cue) ||
        std::count_if(_sounds.begin(), _sounds.end(), [&](const Sound& sound) { return sound.name == cue.name; }))
      continue;
    _sounds.push_back({cue.name, object().Add<AudioSource>()});
  }
  // A mute set before this call has to reach the sources that were just added.
  SetMuted(_muted);
}

float Timeline::Length() {
  Prepare();
  return _script->clip.length;
}

const std::vector<Timeline::Sound>& Timeline::Sounds() {
  Prepare();
  return _sounds;
}

std::vector<std::shared_ptr<Texture>> Timeline::Pictures() {
  Prepare();
  const std::vector<Bone>& bones = _script->skeleton->bones;
  std::set<std::string> names;
  // A name with a brace is a pattern and no picture itself; add_choice fills it in.
  const auto add = [&names](const std::string& name) {
    if (!name.empty() && name.find('{') == std::string::npos) names.insert(name);
  };
  // For the art "Milk_{}", the choice "Full" adds both "Full" and "Milk_Full"; a name for which
  // there is no texture drops out at the end. A choice that starts with an apostrophe is words to
  // show, so it names no picture.
  const auto add_choice = [&](const Bone& bone, const std::string& choice) {
    if (choice.empty() || choice.starts_with('\'')) return;
    add(choice);
    // A copy, because replace changes the string in place and the bone must keep its pattern.
    for (std::string art : bone.art) {
      if (const auto at = art.find("{}"); at != std::string::npos) add(art.replace(at, 2, choice));
    }
  };
  for (std::size_t i = 0; i < bones.size(); ++i) {
    for (const std::string& art : bones[i].art) add(art);
    // A prop's picture is chosen as it rests, as the farm's set is, before any key moves it.
    if (i < _script->skeleton->rest.bones.size()) add_choice(bones[i], _script->skeleton->rest.bones[i].choice);
  }
  // A picture chosen by a key, as such or in its bone's pattern ("{}" in "Milk_{}" stands for it).
  for (const Move& move : _script->clip.moves) {
    if (move.kind != Move::Kind::Choice) continue;
    for (const std::string& choice : move.choices) add_choice(bones[move.bone], choice);
  }
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const std::string& name : names) {
    if (auto picture = Texture::Named(name)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

std::vector<std::string> Timeline::Files() {
  // Pictures prepares the scene, so this must come before the loop over _sounds.
  std::vector<std::string> files = Texture::FilesOf(Pictures());
  for (const Sound& sound : _sounds) files.push_back("assets/sounds/" + sound.name + ".ogg");
  return files;
}

void Timeline::SetMuted(bool muted) {
  _muted = muted;
  for (const Sound& sound : _sounds) sound.source->mute = muted;
}

// The name must be that of a sound or voice cue, for which Prepare has made a source: the search
// result is used without a check.
AudioSource& Timeline::SourceOf(const std::string& sound) const {
  return *std::find_if(_sounds.begin(), _sounds.end(), [&](const Sound& each) { return each.name == sound; })->source;
}

void Timeline::Play() {
  if (_playing) return;
  // Comes before _playing is set: reading may throw, which must leave the timeline inactive, and
  // the Stop inside Prepare must find nothing to end.
  Prepare();
  _playing = true;
  _time = 0;
  _next_cue = 0;
  _overlay = _character->GetRig().object().AddChild(_name);
  _overlay->depth = 1;
  if (const auto room = _character->GetRig().Data().depths.find("room");
      room_depth && room != _character->GetRig().Data().depths.end()) {
    Object& layer = _overlay->AddChild("InTheRoom");
    layer.depth = *room_depth - layer.TotalDepth();
    // Anything as deep as the room's depth, or deeper, and nothing of his own.
    const float below = room->second + 0.5f;
    layer.Add<RigBack>(_character->GetRig(), below);
    // The layer and the rig get the same limit and so share the depths between them. With the room
    // at -3 the limit is -2.5, which parts -3 from -2.
    _character->GetRig().drawn_from = below;
  }
  _character->HandOver(*this);
  // Shows the pose at time 0 without beginning any cue. Even a cue that starts at 0 waits for the
  // next Advance.
  ShowFrame(0);
}

void Timeline::Stop() {
  if (!_playing) return;
  // Cleared before anything else, so that a Stop reached again from the calls below returns at
  // once and OnFinished is raised a single time.
  _playing = false;
  if (_overlay) _overlay->Destroy();
  if (_character) _character->GetRig().drawn_from = -INFINITY;
  for (const Sound& sound : _sounds) sound.source->Stop();
  const auto running = std::exchange(_running, {});
  if (_character) {
    for (const Running& each : running) End(each);
    _character->HandBack(*this);
  }
  // Raised after all the rest, so a listener that calls Play starts from a scene that has fully
  // ended.
  OnFinished();
}

void Timeline::OnFrame() { Advance(Clock::DeltaTime()); }

void Timeline::Advance(float seconds) {
  if (!_playing) return;
  // The character may have been destroyed, or put under other direction, since the last frame. The
  // scene then ends early.
  if (!_character || !_character->IsDirectedBy(*this)) return Stop();
  _time += seconds;
  const std::vector<Cue>& cues = _script->clip.cues;
  // Relies on the cues being sorted by start, since the first one not yet due ends the loop. The
  // index moves on before Begin runs, so a cue that throws is passed over and not tried again.
  while (_next_cue < cues.size() && cues[_next_cue].start <= _time) {
    // A cue that fails must not keep the scene from finishing: the game waits for that.
    Guard(FileOf(_name), [&] { Begin(cues[_next_cue++]); });
    // A method call may have stopped the scene, or begun it again.
    if (!_playing || _next_cue == 0) return;
  }
  // A cue without an end stays in the list until Stop ends it.
  std::erase_if(_running, [this](const Running& running) {
    const bool over = running.cue->end && *running.cue->end <= _time;
    if (over) End(running);
    return over;
  });
  // Tested after the cues, so a long frame skips none: with a length of 5 and a step from 4.8 to
  // 5.1, a cue at 4.9 still begins.
  if (_time >= _script->clip.length) return Stop();
  ShowFrame(seconds);
}

// The object recorded for a cue tells End what to undo: the new child for an effect, the prop for
// a worn prop, and null for a sound or a look.
void Timeline::Begin(const Cue& cue) {
  Handle<Object> object;
  if (IsAudible(cue)) {
    AudioSource& source = SourceOf(cue.name);
    if (!source.clip) source.clip = AudioClip::Load(cue.name);
    if (source.clip) source.Play();
  } else if (cue.kind == Cue::Kind::Effect) {
    object = _overlay->AddChild(cue.name);
    object->depth = 1;
    object->Add<ParticleEffect>(cue.name);
  } else if (cue.kind == Cue::Kind::Wear && _character->GetRig().FindLook(cue.name)) {
    _character->GetRig().PutOn(_character->GetRig().FindLook(cue.name));
  } else if (cue.kind == Cue::Kind::Wear) {
    object = _character->GetRig().Prop(cue.name);
    // A prop that was on already is not recorded, so the end of this cue does not hide it.
    if (object->ActiveSelf()) return;
    object->Show();
  } else {
    // A call has no duration, so it returns before anything is recorded as running.
    OnCall(cue.name);
    return _character->OnCall(cue.name);
  }
  _running.push_back({&cue, object});
}

void Timeline::End(const Running& running) {
  const Cue& cue = *running.cue;
  if (IsAudible(cue)) SourceOf(cue.name).Stop();
  // Wear without an object was a look, not a prop. It comes off unless the scene keeps it.
  if (cue.kind == Cue::Kind::Wear && !running.object &&
      std::count(_script->kept.begin(), _script->kept.end(), cue.name) == 0) {
    _character->GetRig().PutOn(nullptr);
  }
  if (!running.object) return;
  // The effect is stopped but its object stays under the overlay, which Stop destroys.
  if (cue.kind == Cue::Kind::Effect) running.object->Get<ParticleEffect>()->Stop();
  if (cue.kind == Cue::Kind::Wear && std::count(_script->kept.begin(), _script->kept.end(), cue.name) == 0)
    running.object->Hide();
}

void Timeline::ShowFrame(float elapsed) {
  Rig& rig = _character->GetRig();
  // Each frame starts from the rest pose and applies the clip at the total time, so no error
  // builds up from frame to frame.
  Pose pose = _script->skeleton->rest;
  _script->clip.Apply(_time, pose);
  // The mouth follows the loudest of its keyed value and the running voices: a key of 0.2 and a
  // level of 0.7 give 0.7.
  float& voice = pose.bones[rig.Data().mouth.bone][Channel::Voice];
  for (const Running& running : _running) {
    if (running.cue->kind == Cue::Kind::Voice) voice = std::max(voice, SourceOf(running.cue->name).Level());
  }
  rig.ShowPose(_script->skeleton, std::move(pose), elapsed);

  for (const Running& running : _running) {
    if (running.cue->kind != Cue::Kind::Effect) continue;
    rig.Attach(*running.object, running.cue->place.anchor, running.cue->place.offset);
    // Particles fall the same way however their source is held.
    running.object->angles.z = 0;
  }
  ShowWords();
}

// Has to follow ShowPose, because it reads the shown pose and the bone frames back from the rig. A
// label is made when its prop first shows words, and is switched on and off after that.
void Timeline::ShowWords() {
  const Rig& rig = _character->GetRig();
  for (auto i = std::ssize(rig.Data().skeleton.bones); i < std::ssize(_script->skeleton->bones); ++i) {
    const BonePose& prop = rig.ShownPose().bones[i];
    const BoneFrame& frame = rig.Frame(static_cast<int>(i));
    const bool visible = prop.ShowsText() && frame.shown > 0.01f;
    Handle<Label>& words = _words[static_cast<int>(i)];
    if (visible && !words) {
      words = _overlay->AddChild(_script->skeleton->bones[i].name).Add<Label>();
      // The label's own depth makes up what its parent lacks: a total of 30 under an overlay at 21
      // gives 9.
      if (words_depth) words->object().depth = *words_depth - _overlay->TotalDepth();
    }
    if (words) words->SetActive(visible);
    if (!visible) continue;

    Label& label = *words;
    // Leaves out the apostrophe that marks the choice as words.
    label.SetText(prop.choice.substr(1));
    label.size = {kWidestWords, 0};
    label.font_size = std::round(prop[Channel::Font]);
    label.outline = label.font_size * kOutlineShare;
    label.SetColor(prop.Tint().WithAlpha(std::clamp(frame.alpha, 0.f, 1.f)));
    rig.Attach(label.object(), static_cast<int>(i));
    label.object().scale *= Vec3(frame.shown, frame.shown, 1);
  }
}

}  // namespace engine
