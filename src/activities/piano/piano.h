#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "activities/piano/note_player.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class AudioClip;
class Sprite;
}  // namespace engine

namespace tollimo {

struct SpriteDetails;

enum class InstrumentType { Piano, Xylophone };

/// A keyboard of twelve white and eight black keys, which the child plays and which plays songs by itself, lighting
/// each key in turn. The piano, the xylophone and the party's animal piano are all one of these.
///
/// Its object has an audio source. So has each key, with a button whose hover look is its lit look and whose disabled
/// look is its plain one.
class Piano final : public NotePlayer {
  using ObjectRef = engine::Handle<engine::Object>;
  using Clip = std::shared_ptr<engine::AudioClip>;

 public:
  static constexpr char kBezel[] = "keyboard bezel";
  /// The same casing in white, for a colour of the caller's.
  static constexpr char kTintableBezel[] = "Piano_TintBezel";
  static constexpr std::array PianoCutSceneList{CutSceneType::PianoSongC, CutSceneType::PianoBirthday,
                                                CutSceneType::PianoSongB};

  // Set in the scene. The stand, the bezel, the decal and the close button may be absent.
  InstrumentType CurrentType = InstrumentType::Piano;
  ObjectRef PianoStand, PianoFX, CloseButton;
  engine::Handle<engine::Sprite> PianoBezel, PianoDecal;
  /// The white keys and the black keys, from the left.
  std::vector<ObjectRef> Sounds1, Sounds2;
  /// The piano's sample and the xylophone's.
  Clip Instrument1, Instrument2;
  int Inst1Offset = 21;
  /// The music item, counted from 1, whose tempo says how long a key stays lit.
  int pianoSongIndex = 0;

  Clip SelectedInstrument;
  /// By semitone: a finger has struck that key and not yet left it.
  std::vector<bool> playedSound;
  /// The keys ignore the child meanwhile.
  bool isPlayingSong = false;
  engine::Event<> OnClosed;

  /// Nothing is cancelled first: to start anew, call StopPlaying.
  void PlaySong(const std::string& songId);
  /// Bare notes, so many seconds apart, which do not count as a song.
  void PlaySong(const std::vector<std::string>& notes, float tempo);
  /// Gives the keys back to the child. Scheduled notes go on.
  void StopSong();
  /// Silences it and drops the rest of the song, its end included. isPlayingSong stays as it is.
  void StopPlaying();
  void ResetKeyColors();
  /// Ends Tollimo's playing pose unless a key is still held.
  void CheckIfAnyKeyStillPressed();

  /// Back to its own sound and looks.
  void SetInstrumentClip();
  void UpdateClip(Clip clip);
  void UpdatePianoBezel(const std::string& spriteName, engine::Color color);
  /// Without a prefix the picture stands still.
  void UpdatePianoDecal(const SpriteDetails& picture);
  void ShowDecalAnimation(bool value, const std::string& animationPrefix);
  void ShowCloseButton(bool value);
  void CloseButtonTapped();

 private:
  void OnShow() override;
  void OnFrame() override;
  void OnHide() override;

  void PlayNote(int semitone) override;
  void SongFinished() override;

  void Initialize();
  void ListenToKeys(const std::vector<ObjectRef>& keys, std::span<const int> semitones);
  void TouchKey(engine::Object& key, int semitone);
  void SoundNote(engine::Object& source, int semitone);
  void LightKey(engine::Object& key, const std::string& resetName);
  void SetKeyLook(engine::Object& key, bool lit) const;
  float LightSeconds() const;
  void ShowPlayingPose(bool value) const;
  void HandleCutSceneFinished(CutSceneType type);
  Clip OwnClip() const { return CurrentType == InstrumentType::Xylophone ? Instrument2 : Instrument1; }
  std::vector<ObjectRef> AllKeys() const;

  bool isInitialized = false;
};

// Each is made hidden, in front of Tollimo where he stands in the middle of a room.
Piano& BuildPiano(engine::Object& parent, const std::string& name, InstrumentType type);
/// "AnimalPiano", with a tintable bezel, a decal and a close button that the back key presses.
Piano& BuildAnimalPiano(engine::Object& parent);
engine::Object& BuildPianoStand(engine::Object& parent);

}  // namespace tollimo
