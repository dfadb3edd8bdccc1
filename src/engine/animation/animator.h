#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Rig;
struct Clip;
struct Transition;

/// Plays a rig's clips by the states and transitions of its file. Parameters can be set at any time, also while it is
/// hidden, and take effect at its next update, late in the frame. Each time it is shown it begins at its first state.
/// A name that the file does not declare is logged as an error.
class Animator final : public Component {
 public:
  /// A clip's event, by name: once per pass, also when a long frame steps over it.
  Event<const std::string&> OnCall;

  /// The rig may be on another object, so that hiding the figure does not stop its animator.
  explicit Animator(Rig& rig);
  Rig& GetRig() const { return *_rig; }

  /// A trigger stays set until a transition consumes it, it is reset, or a transition that starts afresh drops it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const { return GetInteger(name) != 0; }
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  /// Goes to that state at once, and plays it from its beginning.
  void Play(std::string_view state);
  const std::string& State() const { return _state; }
  /// 1, or 2 during a blend.
  int PlayingClipCount() const;
  /// The length in seconds of the present state's clip.
  float ClipLength() const;

  /// One of the rig's clips, or null.
  std::shared_ptr<const Clip> FindClip(std::string_view name) const;
  /// The clip that a state plays, or null for an unknown state.
  std::shared_ptr<const Clip> ClipOf(std::string_view state) const;
  /// From now on that state plays another clip. False for an unknown state or no clip.
  bool OverrideClip(std::string_view state, std::shared_ptr<const Clip> clip);

  /// For a timeline: the animator stands still while a director poses the rig.
  void HandOver(Component& director);
  /// Back to the first state, unless another director has taken over since.
  void HandBack(Component& director);
  bool IsDirectedBy(const Component& director) const { return _director.Get() == &director; }

  /// Runs it forward at once, as a frame of that length would.
  void Advance(float seconds);

 protected:
  void OnShow() override;
  void OnLateFrame() override;

 private:
  struct Parameter {
    int value = 0;
    /// For a trigger that is set: counts up with each one set, so that their order is known.
    long serial = 0;
  };

  Parameter* Find(std::string_view name);
  bool IsReady(const Transition& transition) const;
  const Transition* NextTransition(const std::vector<const Transition*>& taken) const;
  void Take(const Transition& transition);
  void DropOldTriggers();
  void Enter(const std::string& state, float blend);
  void RaiseCalls();
  void ShowPose(float elapsed);

  Handle<Rig> _rig;
  Handle<Component> _director;
  std::map<std::string, Parameter, std::less<>> _parameters;
  std::map<std::string, std::shared_ptr<const Clip>, std::less<>> _clips;
  std::string _state;
  /// The transitions that leave the present state, in the file's order.
  std::vector<const Transition*> _leaving;
  /// Null while a director has the rig.
  std::shared_ptr<const Clip> _playing;
  double _time = 0;
  bool _just_entered = true;
  long _serial = 0, _serial_at_update = 0;
  std::vector<std::string> _calls;
};

}  // namespace engine
