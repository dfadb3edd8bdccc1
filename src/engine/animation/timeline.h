#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class Animator;
class AudioSource;
class DataNode;
class Label;
class Texture;
struct Cue;

/// Plays a cut-scene of assets/cutscenes/ on a character: it takes the rig from its animator, adds its own props,
/// words, sounds and effects, and hands the character back when it ends. Its object must stay active.
class Timeline final : public Component {
 public:
  /// One of its own audio sources. One that has no clip when its cue comes loads the sound of that name.
  struct Sound {
    std::string name;
    Handle<AudioSource> source;
  };

  /// Exactly once for each play, at its end or inside Stop, with the timeline already inactive.
  Event<> OnFinished;
  /// A method call of the scene, by name. The animator's OnCall is raised with it too.
  Event<const std::string&> OnCall;
  /// The total depth of its words. Unset, they are drawn just over the character, with its props and effects.
  std::optional<int> words_depth;
  /// The total depth of its props of the depth "room" or deeper, which stand in the room behind its own things. Unset,
  /// they are drawn with the character.
  std::optional<int> room_depth;

  /// Timeline("Milk", animator) is assets/cutscenes/Milk.json, which is not read before Prepare.
  Timeline(std::string name, Animator& character);
  ~Timeline() override;
  static bool Exists(const std::string& name);

  /// Reads the file, once. Throws a DataError for a missing or bad one. Play, Length and Sounds prepare it too.
  void Prepare();
  /// Takes the scene from here instead of from its file.
  void Prepare(const DataNode& scene);

  /// Never finishes inside this call. Does nothing while it is playing.
  void Play();
  /// Does nothing while it is inactive.
  void Stop();
  bool IsInactive() const { return !_playing; }
  float Time() const { return _time; }
  float Length();

  const std::vector<Sound>& Sounds();
  /// What it reads as it plays, by their paths under the program's folder (Arrivals): the files of its props' and
  /// the character's pictures, and of its sounds.
  std::vector<std::string> Files();
  /// The pictures of its props and of the character that it shows, by their names in its file, which it reads.
  std::vector<std::shared_ptr<Texture>> Pictures();
  /// His mouth moves all the same.
  void SetMuted(bool muted);

  /// Runs it forward at once, as a frame of that length would.
  void Advance(float seconds);

 protected:
  void OnFrame() override;

 private:
  struct Script;
  struct Running {
    const Cue* cue;
    Handle<Object> object;
  };

  AudioSource& SourceOf(const std::string& sound) const;
  void Begin(const Cue& cue);
  void End(const Running& running);
  void ShowFrame(float elapsed);
  void ShowWords();

  std::string _name;
  Handle<Animator> _character;
  std::unique_ptr<Script> _script;
  std::vector<Sound> _sounds;
  std::vector<Running> _running;
  /// Holds its labels and effects, on the rig, while it plays.
  Handle<Object> _overlay;
  /// By the prop that they show.
  std::map<int, Handle<Label>> _words;
  float _time = 0;
  std::size_t _next_cue = 0;
  bool _playing = false, _muted = false;
};

}  // namespace engine
