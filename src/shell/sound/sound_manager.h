#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/arrivals.h"
#include "engine/scene/component.h"
#include "shell/sound/sound_clips.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace tollimo {

/// Plays the game's named sounds: effects, songs and the menu music on one source, a room's loop on another. It tells
/// its listeners when they start and end, by the clips' lengths, so the game flows alike with the sound off.
class SoundManager final : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  struct AudioClipSet {
    Clip audioClip;
    std::string audioName, FileName;

    bool IsDownloaded() const { return audioClip != nullptr; }
  };
  enum class Fade { In, Out };

  static inline engine::Handle<SoundManager> instance;

  std::vector<AudioClipSet> AudioClipList;
  engine::Handle<engine::AudioSource> audiosource;
  engine::Handle<engine::AudioSource> BackgroundMusicSource;
  /// Of effects that overlap, only the last reports its end.
  engine::Event<const std::string&> OnClipStarted, OnClipFinishedPlaying;
  engine::Event<const std::string&> OnSongStarted, OnSongStopped, OnSongFinished;
  std::string CurrentClipName, CurrentSongName;
  /// Whether a clip stays in memory once it has been loaded.
  bool ShouldCache = true;
  /// Whether those that stay are loaded one in each frame from its creation on, rather than all as it is created.
  static inline bool LoadsClipsInTurn = false;
  bool m_bIsMenuMusicPlaying = false, m_ShouldPlayBGMusic = true;

  /// An effect.
  void PlaySound(const std::string& clipname);
  /// A song. One that loops still reports its end after one pass.
  void PlaySound(const std::string& clipname, bool shouldLoop);
  void PlayDanceSong(int index);
  /// The song of a dance, by the dance's place in the list.
  static std::string DanceSongName(int index);
  /// Whether a named sound can be played at once (engine::Arrivals): what must start with it, as a dance's moves do
  /// with its song, waits while it is coming rather than start without it.
  engine::Arrivals::State StateOf(const std::string& clipname) const;
  /// The sound that goes with one of Tollimo's touch or dance triggers.
  static void PlayAudio(const std::string& clipName, int index);
  void PlayBGSound(const std::string& clipname, bool shouldLoop);
  void StopSound();

  void StartMenuMusic();
  void StopMenuMusic();
  void StartMusic(const std::string& fileName, float volume);
  void ChangeVolume(float volume);
  void FadeBGMusic();
  void Mute(bool value);

  /// Null for a name that the table lacks.
  Clip GetAudioClipName(const std::string& clipname);
  void LoadAllClips();
  void UpdateClipForFileName(const std::string& fileName, Clip clip);
  /// Plays from an object of its own, which goes when the clip is over.
  static engine::Handle<engine::AudioSource> PlayClipAt(Clip clip, engine::Vec3 position, float pitch);

 private:
  /// A sound asked for while its file is on its way (a page's) plays once it has come: the last of each kind.
  enum class Kind { kEffect, kSong, kLoop, kMusic };
  struct Awaited {
    std::string name;
    bool loop = false;
  };
  /// Whether the clip can be played now; if not, it is awaited, or, when it cannot come, a song's child is told so.
  bool Arrived(Kind kind, const std::string& clipname, bool loop = false);
  engine::Routine WaitForSounds();
  engine::Routine LoadClipsOneAFrame();
  std::array<std::optional<Awaited>, 4> _awaited;
  bool _waitingForSounds = false;

  void OnCreate() override;

  void RaiseClipFinished();
  void RaiseSongFinished();
  void PlayMusic(Clip clip, float volume);
  void ForgetMusic();
  engine::Routine FadeAudio(float timer, Fade fadeType);
};

/// The files of the sounds that the game asks for by name.
std::vector<std::string> NamedSounds();
/// Those of them that have arrived (engine::Arrivals): the others are read as they are played.
std::vector<std::string> NamedSoundsHere();
SoundManager& BuildSoundManager(engine::Object& parent);

}  // namespace tollimo
