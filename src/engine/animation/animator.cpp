/*
 * Runs a rig's state machine: parameters decide which transitions are taken, and the clip of the
 * current state is posed on the rig. Each late frame takes the ready transitions, moves the time
 * on, collects the cues that fell due, shows the pose and finally raises the collected calls.
 * Triggers carry a serial number, which tells their order and their age. While a director is in
 * charge, no clip plays here and Play is ignored, but parameters can still be set.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <utility>

#include "engine/animation/rig_data.h"
#include "engine/resources/log.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

constexpr float kPlayBlend = 0.12f, kDirectorBlend = 0.25f;

}  // namespace

Animator::Animator(Rig& rig) : _rig(rig), _clips(rig.Data().clips) {
  // Creates the entry, since the setters accept just the names that are already in the map.
  for (const std::string& name : rig.Data().states.parameters) _parameters[name];
  Enter(rig.Data().states.first, 0);
}

Animator::Parameter* Animator::Find(std::string_view name) {
  const auto found = _parameters.find(name);
  if (found != _parameters.end()) return &found->second;
  Log::Error(object().Path() + ": the animator has no parameter " + std::string(name));
  return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
  // The growing serial records when the trigger was set. NextTransition uses it for order,
  // DropOldTriggers for age.
  if (Parameter* trigger = Find(name)) *trigger = {1, ++_serial};
}

void Animator::ResetTrigger(std::string_view name) { SetInteger(name, 0); }
void Animator::SetBool(std::string_view name, bool value) { SetInteger(name, value); }

void Animator::SetInteger(std::string_view name, int value) {
  // Serial 0 marks a plain value, which DropOldTriggers leaves alone.
  if (Parameter* parameter = Find(name)) *parameter = {value, 0};
}

int Animator::GetInteger(std::string_view name) const {
  const auto found = _parameters.find(name);
  return found == _parameters.end() ? 0 : found->second.value;
}

void Animator::Play(std::string_view state) {
  if (!_clips.contains(state)) return Log::Error(object().Path() + ": the animator has no state " + std::string(state));
  if (!_director) Enter(std::string(state), kPlayBlend);
}

int Animator::PlayingClipCount() const { return _rig->IsFading() ? 2 : 1; }
float Animator::ClipLength() const { return ClipOf(_state)->length; }

// Looks in the rig's own data, whereas ClipOf looks in _clips, where OverrideClip puts its
// replacements.
std::shared_ptr<const Clip> Animator::FindClip(std::string_view name) const {
  const auto found = _rig->Data().clips.find(name);
  return found == _rig->Data().clips.end() ? nullptr : found->second;
}

std::shared_ptr<const Clip> Animator::ClipOf(std::string_view state) const {
  const auto found = _clips.find(state);
  return found == _clips.end() ? nullptr : found->second;
}

// The new clip is seen when the state is next entered; until then _playing keeps the old one. An
// unknown state or a null clip changes nothing and gives false.
bool Animator::OverrideClip(std::string_view state, std::shared_ptr<const Clip> clip) {
  const auto found = _clips.find(state);
  if (found == _clips.end() || !clip) return false;
  found->second = std::move(clip);
  return true;
}

void Animator::HandOver(Component& director) {
  Enter(_rig->Data().states.first, kDirectorBlend);
  _director = director;
  // Cleared after Enter, which sets it. Without a clip Advance takes no transition and shows no
  // pose, though it still raises the calls that Enter collected.
  _playing = nullptr;
}

void Animator::HandBack(Component& director) {
  if (!IsDirectedBy(director)) return;
  _director = nullptr;
  DropOldTriggers();
  Enter(_rig->Data().states.first, kDirectorBlend);
  ShowPose(0);
}

void Animator::OnShow() {
  if (_director) return;
  // A state that was asked for while it was hidden has not had its turn yet.
  Enter(_just_entered ? _state : _rig->Data().states.first, 0);
  ShowPose(0);
}

void Animator::OnLateFrame() { Advance(Clock::DeltaTime()); }

void Animator::Advance(float seconds) {
  // A director that was destroyed never handed back.
  if (!_director && !_playing) Enter(_rig->Data().states.first, kDirectorBlend);
  const long serial = _serial;

  // Each transition is taken once at most, so that a ring of them cannot hang the frame.
  std::vector<const Transition*> taken;
  while (const Transition* transition = NextTransition(taken)) {
    Take(*transition);
    taken.push_back(transition);
  }
  // Moved on after the loop, because Take compares triggers with the mark of the update before:
  // those set since then survive a fresh start, older ones are dropped.
  _serial_at_update = serial;

  if (_playing) {
    const double from = _time;
    _time += seconds;
    const auto passes = [&](double time) { return _playing->loop ? static_cast<long>(time / _playing->length) : 0; };
    // One pass back is looked at too, for cues that start beyond the clip's end. With length 2 and
    // start 2.5, the cue of pass 0 is due at 2.5, when passes(from) is already 1.
    for (long pass = std::max(0L, passes(from) - 1); pass <= passes(_time); ++pass) {
      for (const Cue& cue : _playing->cues) {
        const double due = static_cast<double>(pass) * _playing->length + cue.start;
        const bool wanted = cue.kind == Cue::Kind::Call || (cue.kind == Cue::Kind::CallOnce && pass == 0);
        // The span excludes from and includes _time, so a cue on the border of two frames is
        // called once. A cue at 0 would never be later than from in the first frame, hence
        // _just_entered.
        if (wanted && (due > from || _just_entered) && due <= _time) _calls.push_back(cue.name);
      }
    }
    _just_entered = false;
    ShowPose(seconds);
  }
  RaiseCalls();
}

// Needs a playing clip, which NextTransition checks first. _time is not wrapped in a loop, so
// at_end holds from the end of the first pass onwards.
bool Animator::IsReady(const Transition& transition) const {
  return (!transition.at_end || _time >= _playing->length) &&
         std::all_of(transition.conditions.begin(), transition.conditions.end(),
                     [this](const auto& wanted) { return GetInteger(wanted.parameter) == wanted.value; });
}

const Transition* Animator::NextTransition(const std::vector<const Transition*>& taken) const {
  if (!_playing) return nullptr;
  const auto asked_at = [this](const Transition& transition) {
    return transition.conditions.empty() ? 0 : _parameters.at(transition.conditions.front().parameter).serial;
  };
  const Transition* best = nullptr;
  for (const Transition* transition : _leaving) {
    // The first ready transition in the rig's order is kept unless one marked afresh comes along.
    // Of two such with serials 4 and 5, 4 is taken first, so 5, if it can still be taken, decides
    // the final state.
    if (!IsReady(*transition) || std::count(taken.begin(), taken.end(), transition)) continue;
    // Of two fresh starts in one frame the later must have the last word.
    if (!best || (transition->afresh && (!best->afresh || asked_at(*transition) < asked_at(*best)))) best = transition;
  }
  return best;
}

void Animator::Take(const Transition& transition) {
  for (const auto& condition : transition.conditions) {
    // Triggers are used up by the transition they caused; other parameters keep their values and
    // can satisfy further conditions.
    if (_rig->Data().states.triggers.contains(condition.parameter)) ResetTrigger(condition.parameter);
  }
  if (transition.afresh) DropOldTriggers();
  Enter(transition.to, transition.blend);
  // Added after Enter, so the leaving cues of the old clip are called before the transition's own
  // call.
  if (!transition.call.empty()) _calls.push_back(transition.call);
}

void Animator::DropOldTriggers() {
  for (auto& [name, parameter] : _parameters) {
    if (parameter.serial > 0 && parameter.serial <= _serial_at_update) parameter = {};
  }
}

void Animator::Enter(const std::string& state, float blend) {
  // A state that was entered but never advanced raises no leaving cues, as when several
  // transitions are taken in one update.
  if (_playing && !_just_entered) {
    for (const Cue& cue : _playing->cues) {
      if (cue.kind == Cue::Kind::CallOnLeaving) _calls.push_back(cue.name);
    }
  }
  _playing = ClipOf(state);
  _state = state;
  // Kept as the state is entered: looked for in each frame, they compared its name with every transition's of the rig.
  _leaving.clear();
  // The kept pointers lead into the rig's data, so its transitions must stay in place while the
  // state lasts.
  for (const Transition& transition : _rig->Data().states.transitions) {
    if (transition.from.contains(_state)) _leaving.push_back(&transition);
  }
  // A look that the clip wears is his costume for as long as it plays.
  const Rig::Look* costume = nullptr;
  for (const Cue& cue : _playing ? _playing->cues : std::vector<Cue>()) {
    if (cue.kind == Cue::Kind::Wear && !costume) costume = _rig->FindLook(cue.name);
  }
  _rig->PutOn(costume);
  _time = 0;
  _just_entered = true;
  _rig->Fade(blend);
}

// The list is emptied before the first handler runs, so calls that a handler brings about wait for
// the next update and do not disturb this loop.
void Animator::RaiseCalls() {
  // Last of all, since a handler may set parameters, play a state or start a cut-scene.
  for (const std::string& name : std::exchange(_calls, {})) OnCall(name);
}

// The clip is applied over the rest pose, so what it does not set stays at rest. _playing must not
// be null: OnShow and HandBack come here straight after Enter, so the first state needs a clip.
void Animator::ShowPose(float elapsed) {
  Pose pose = _rig->Data().skeleton.rest;
  _playing->Apply(_time, pose);
  _rig->ShowPose(std::move(pose), elapsed);
}

}  // namespace engine
