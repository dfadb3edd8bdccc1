/*
 * Runs a keyboard that two players share: the child, through button events, and a song, through
 * delayed calls. Both paths meet in SoundNote, which moves Tollimo's hand and strikes the key's
 * own audio source; only the song's path, through PlayNote, lights the key. While isPlayingSong is
 * set, touches are ignored, so whatever starts a song must see that the flag is cleared again.
 * playedSound remembers by semitone which keys a finger is holding. Set-up happens on the first
 * showing, and hiding cancels whatever is scheduled.
 */
#include "activities/piano/piano.h"

#include <algorithm>

#include "activities/piano/gift_type.h"
#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/song.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/frame_animation.h"
#include "profile/settings.h"
#include "rooms/music_room/music_tutorial.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {

using engine::AudioSource;
using engine::Input;
using engine::Object;

void Piano::OnShow() {
  // BuildPiano sets the type, the samples and the keys after it has added this component, so
  // set-up waits until the panel is first shown.
  if (!isInitialized) Initialize();
  if (PianoStand) PianoStand->Show();
  StopSong();
  ResetKeyColors();
}

void Piano::OnHide() {
  if (PianoStand) PianoStand->Hide();
  PianoFX->Hide();
  CancelInvoke();
  // Neither the song's end nor the lifting of a finger will come now, and Tollimo would play on in the next room.
  playedSound.assign(playedSound.size(), false);
  ShowPlayingPose(false);
  StopSong();
}

void Piano::Initialize() {
  isInitialized = true;
  OctaveOffset = Inst1Offset;
  // Twelve white and eight black keys make 20 entries, just enough for semitones 0 to 19, which
  // index this list directly.
  playedSound.assign(Sounds1.size() + Sounds2.size(), false);
  UpdateClip(OwnClip());
  ListenToKeys(Sounds1, whiteKeyIndex);
  ListenToKeys(Sounds2, blackKeyIndex);
  CutSceneManager::instance->OnCutSceneFinished.Add(
      this, [this](CutSceneType type, GameMessageType, const std::string&) { HandleCutSceneFinished(type); });
}

std::vector<Piano::ObjectRef> Piano::AllKeys() const {
  std::vector keys = Sounds1;
  keys.insert(keys.end(), Sounds2.begin(), Sounds2.end());
  return keys;
}

// The child's fingers.

void Piano::ListenToKeys(const std::vector<ObjectRef>& keys, std::span<const int> semitones) {
  // The two lists run in step, so there must be a semitone for each key: the sixth white key gets
  // 9, the third black key 6.
  for (std::size_t index = 0; index < keys.size(); ++index) {
    const int semitone = semitones[index];
    engine::Button& button = *keys[index]->Get<engine::Button>();
    button.OnPress.Add(this, [this, semitone](Object& key, bool pressed) {
      if (pressed) return TouchKey(key, semitone);
      if (!isPlayingSong) playedSound[semitone] = false;
    });
    button.OnDragOver.Add(this, [this, semitone](Object& key) { TouchKey(key, semitone); });
    button.OnDragOut.Add(this, [this, semitone] { playedSound[semitone] = false; });
  }
}

void Piano::TouchKey(Object& key, int semitone) {
  // One touch can bring both a press and a drag-over. The mark lets the key sound once, until the
  // finger lifts or slides off.
  if (isPlayingSong || !Settings::IsSoundFxOn() || playedSound[semitone]) return;
  SoundNote(key, semitone);
  playedSound[semitone] = true;
}

void Piano::OnFrame() {
  if (Input::PointerDown() || Input::PointerHeld()) {
    const auto keys = AllKeys();
    // Only a press that landed on a key starts the pose; the casing and the close button do not.
    if (std::count(keys.begin(), keys.end(), Input::LastPressed()) > 0) ShowPlayingPose(true);
  }
  if (Input::PointerUp()) ShowPlayingPose(false);
}

void Piano::CheckIfAnyKeyStillPressed() {
  if (std::count(playedSound.begin(), playedSound.end(), true) == 0) ShowPlayingPose(false);
}

void Piano::ShowPlayingPose(bool value) const {
  const auto tollimo = MainController::instance;
  if (!tollimo) return;
  CurrentType == InstrumentType::Xylophone ? tollimo->PlayXylo(value) : tollimo->PlayPiano(value);
}

// Songs.

void Piano::PlaySong(const std::string& songId) {
  PianoFX->Show();
  // Set before scheduling, because a song without notes calls SongFinished inside ScheduleSong,
  // and that must have the last word on the flag.
  isPlayingSong = true;
  ScheduleSong(songId);
}

void Piano::PlaySong(const std::vector<std::string>& notes, float tempo) {
  // With a tempo of 0.5, three notes sound at 0, 0.5 and 1 second. No end is scheduled, so
  // OnSongFinished is not raised.
  for (int index = 0; const std::string& note : notes) ScheduleNote(note, static_cast<float>(index++) * tempo);
}

void Piano::SongFinished() {
  PianoFX->Hide();
  StopSong();
  ResetKeyColors();
  // Raised last, so that a listener may start another song here without its flag and lights being
  // reset behind it.
  OnSongFinished();
}

void Piano::StopSong() {
  isPlayingSong = false;
  if (MainController::instance) MainController::instance->PlaySong(false);
}

void Piano::StopPlaying() {
  OwnSource().Stop();
  // Keys ring on their own sources, so stopping the panel's alone would leave the last note
  // sounding.
  for (const ObjectRef& key : AllKeys()) key->Get<AudioSource>()->Stop();
  CancelInvoke();
  PianoFX->Hide();
  // The lit key's reset has just been cancelled with the rest.
  ResetKeyColors();
}

void Piano::HandleCutSceneFinished(CutSceneType type) {
  // The handler stays attached while the piano is hidden, hence the check that it is on show.
  if (ActiveInHierarchy() && std::count(PianoCutSceneList.begin(), PianoCutSceneList.end(), type) > 0)
    isPlayingSong = false;
}

void Piano::PlayNote(int semitone) {
  // The highest note rings on the panel's own source and lights no key. Stopping that source here
  // lets any later note cut it off.
  OwnSource().Stop();
  if (semitone == kHighestNote) return SoundNote(object(), semitone);

  // The key's place in its table is its place in Sounds1 or Sounds2: semitone 9 is white key 5,
  // the A, and 10 is black key 4, the A sharp.
  const auto white = std::find(whiteKeyIndex.begin(), whiteKeyIndex.end(), semitone);
  const bool isWhite = white != whiteKeyIndex.end();
  Object& key =
      isWhite ? *Sounds1.at(white - whiteKeyIndex.begin())
              : *Sounds2.at(std::find(blackKeyIndex.begin(), blackKeyIndex.end(), semitone) - blackKeyIndex.begin());
  LightKey(key, isWhite ? "ResetWhiteKey" : "ResetBlackKey");
  SoundNote(key, semitone);
}

void Piano::SoundNote(Object& source, int semitone) {
  OctaveOffset = Inst1Offset;
  // His hand lands on the key that sounds, whoever pressed it.
  const auto key = source.Get<engine::Sprite>();
  // A source without a sprite has no place to reach for, so the hand stays where it is.
  if (key && MainController::instance) {
    const engine::Rect box = key->Bounds();
    MainController::instance->ReachForKey(source.ScreenPoint({box.Centre().x, box.max.y}),
                                          CurrentType == InstrumentType::Xylophone);
  }
  // With effects switched off, a song still lights its keys and moves the hand; only the sound is
  // left out.
  if (Settings::IsSoundFxOn()) Strike(*source.Get<AudioSource>(), semitone);
}

// Key lights.

void Piano::LightKey(Object& key, const std::string& resetName) {
  SetKeyLook(key, true);
  CancelInvoke(resetName);
  Invoke(resetName, LightSeconds(), [this, lit = ObjectRef(key)] { SetKeyLook(*lit, false); });
}

float Piano::LightSeconds() const {
  const auto items = DailyItemManager::AllMusicItems();
  // Counted from 1, so 1 means the first item; 0 is taken as the first too.
  const int position = std::max(pianoSongIndex - 1, 0);
  const auto song = position < std::ssize(items) ? SongManager::GetSong(items[position]->Id()) : nullptr;
  // Going dark 0.1 seconds before the next beat lets a repeated key blink: a tempo of 0.5 lights
  // it for 0.4. A missing song or a tempo of 0 gives 0.1.
  return song && song->Tempo() != 0 ? song->Tempo() - 0.1f : 0.1f;
}

void Piano::SetKeyLook(Object& key, bool lit) const {
  engine::Button& button = *key.Get<engine::Button>();
  const engine::Button::Look& look = lit ? button.hover : button.disabled;
  // Bars differ by colour and piano keys by picture, so each kind changes just the property that
  // its builder filled in.
  if (CurrentType == InstrumentType::Xylophone) {
    button.SetNormalColor(look.color.value_or(engine::Color()));
  } else {
    button.SetNormalPicture(look.picture);
  }
}

void Piano::ResetKeyColors() {
  for (const ObjectRef& key : AllKeys()) SetKeyLook(*key, false);
}

// Its sound and its looks.

void Piano::SetInstrumentClip() {
  if (PianoDecal) PianoDecal->Hide();
  UpdateClip(OwnClip());
  UpdatePianoBezel(kBezel, engine::Color());
  ShowCloseButton(false);
}

void Piano::UpdateClip(Clip clip) {
  SelectedInstrument = OwnSource().clip = clip;
  for (const ObjectRef& key : AllKeys()) key->Get<AudioSource>()->clip = clip;
}

void Piano::UpdatePianoBezel(const std::string& spriteName, engine::Color color) {
  // The xylophone is built without this handle, so its frame keeps its looks.
  if (!PianoBezel) return;
  PianoBezel->SetPicture(spriteName);
  PianoBezel->SetColor(color);
}

void Piano::UpdatePianoDecal(const SpriteDetails& picture) {
  if (!PianoDecal) return;
  if (picture.atlas) {
    ShowFrom(picture.atlas, *PianoDecal, picture.spriteName);
  } else {
    PianoDecal->SetPicture(picture.spriteName);
  }
  PianoDecal->UsePictureOrigin();
  ShowDecalAnimation(!picture.animPrefix.empty(), picture.animPrefix);
  // Needed after the call above, which hides the decal when there is no prefix. The duck, for one,
  // would vanish without this.
  PianoDecal->Show();
}

void Piano::ShowDecalAnimation(bool value, const std::string& animationPrefix) {
  if (!PianoDecal) return;
  PianoDecal->SetActive(value);
  engine::FrameAnimation& animation = *PianoDecal->object().Get<engine::FrameAnimation>();
  animation.SetPrefix(animationPrefix);
  animation.SetEnabled(value);
}

void Piano::ShowCloseButton(bool value) {
  if (CloseButton) CloseButton->SetActive(value);
}

void Piano::CloseButtonTapped() {
  Hide();
  CutSceneManager::instance->StopCutScene();
  CancelInvoke();
  music_tutorial::InstrumentClosed();
  // Listeners hear last, when the panel is hidden and the cut scene and the tutorial have been
  // dealt with.
  OnClosed();
}

}  // namespace tollimo
