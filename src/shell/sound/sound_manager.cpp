/*
 * Plays sounds found by name in AudioClipList. A request for a listed name first passes Arrived,
 * which lets it through, parks it in its kind's slot for WaitForSounds to ask again, or drops it;
 * GetAudioClipName then gives the clip. Effects, songs and menu music share audiosource, so a song
 * calls ForgetMusic before it plays, while loops have BackgroundMusicSource. Ends are reported by
 * named Invoke calls timed by the clip's length, and a newer sound of the same kind cancels the
 * older call.
 */
#include "shell/sound/sound_manager.h"

#include <algorithm>
#include <utility>

#include "activities/piano/music_player.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/arrivals.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "engine/time/clock.h"
#include "framework/util/util.h"
#include "profile/settings.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

using engine::AudioClip;
using engine::AudioSource;

void SoundManager::OnCreate() {
  // Only the first manager becomes the shared instance; a later one leaves it as it is.
  if (!instance) {
    instance = this;
    object().persistent = true;
  }
  ShouldCache = !Util::IsLowEndDevice();
  if (ShouldCache && LoadsClipsInTurn) StartRoutine("LoadClips", LoadClipsOneAFrame());
  if (ShouldCache && !LoadsClipsInTurn) LoadAllClips();
}

engine::Routine SoundManager::LoadClipsOneAFrame() {
  const auto coming = engine::Arrivals::Coming("sounds", ".ogg");
  // The index and the size are read anew after each wait, so the list may grow between frames; an
  // iterator held across the wait could be left dangling.
  for (std::size_t next = 0; next < AudioClipList.size(); ++next) {
    AudioClipSet& entry = AudioClipList[next];
    // The arrivals were read once, before the loop. A file still coming then is skipped even if it
    // lands meanwhile, and GetAudioClipName loads it when it is first played.
    if (entry.audioClip || std::find(coming.begin(), coming.end(), entry.FileName) != coming.end()) continue;
    entry.audioClip = AudioClip::Load(entry.FileName);
    co_await engine::NextFrame();
  }
}

void SoundManager::LoadAllClips() {
  // What has not arrived yet is read as it is played.
  const auto coming = engine::Arrivals::Coming("sounds", ".ogg");
  for (AudioClipSet& entry : AudioClipList) {
    if (!entry.audioClip && std::find(coming.begin(), coming.end(), entry.FileName) == coming.end()) {
      entry.audioClip = AudioClip::Load(entry.FileName);
    }
  }
}

// Loads the clip on first use. Without ShouldCache each call loads it again. A null clip is not
// taken as loaded, so the next call tries once more.
SoundManager::Clip SoundManager::GetAudioClipName(const std::string& clipname) {
  const auto entry = std::find_if(AudioClipList.begin(), AudioClipList.end(),
                                  [&](const AudioClipSet& audioClipSet) { return audioClipSet.audioName == clipname; });
  if (entry == AudioClipList.end()) return nullptr;
  if (entry->audioClip) return entry->audioClip;
  Clip clip = AudioClip::Load(entry->FileName);
  if (ShouldCache) entry->audioClip = clip;
  return clip;
}

// Searches by file name, not by audio name, and keeps the clip whatever ShouldCache says. From
// then on StateOf and Arrived take the sound as here without asking about its file. An unknown
// file name is ignored.
void SoundManager::UpdateClipForFileName(const std::string& fileName, Clip clip) {
  const auto entry = std::find_if(AudioClipList.begin(), AudioClipList.end(),
                                  [&](const AudioClipSet& audioClipSet) { return audioClipSet.FileName == fileName; });
  if (entry != AudioClipList.end()) entry->audioClip = std::move(clip);
}

engine::Arrivals::State SoundManager::StateOf(const std::string& clipname) const {
  const auto entry = std::find_if(AudioClipList.begin(), AudioClipList.end(),
                                  [&](const AudioClipSet& audioClipSet) { return audioClipSet.audioName == clipname; });
  // An unknown name counts as here, so that nobody waits for a sound that will never come.
  if (entry == AudioClipList.end() || entry->audioClip) return engine::Arrivals::State::kHere;
  return engine::Arrivals::Of({"assets/sounds/" + entry->FileName + ".ogg"});
}

bool SoundManager::Arrived(Kind kind, const std::string& clipname, bool loop) {
  auto& awaited = _awaited[static_cast<int>(kind)];
  // The slot is emptied first, so a newer request replaces the one awaited before it, even when
  // the newer one can play at once.
  awaited.reset();
  const auto entry = std::find_if(AudioClipList.begin(), AudioClipList.end(),
                                  [&](const AudioClipSet& audioClipSet) { return audioClipSet.audioName == clipname; });
  if (entry == AudioClipList.end() || entry->audioClip) return true;
  switch (engine::Arrivals::Of({"assets/sounds/" + entry->FileName + ".ogg"})) {
    case engine::Arrivals::State::kHere:
      return true;
    case engine::Arrivals::State::kComing:
      awaited = Awaited{clipname, loop};
      // The flag lets one waiting routine serve all four slots, however many requests come in.
      if (!std::exchange(_waitingForSounds, true)) StartRoutine("WaitForSounds", WaitForSounds());
      return false;
    case engine::Arrivals::State::kUnreachable:
      // Only a song brings up the notice; an effect, a loop or the music is dropped silently.
      if (kind == Kind::kSong && GameSceneManager::Instance) GameSceneManager::Instance->ShowUnreachable();
      return false;
  }
  return true;
}

// Asks about the awaited sounds four times a second and ends once all slots are empty, whether
// they were played, replaced or cleared by StopSound or StopMenuMusic.
engine::Routine SoundManager::WaitForSounds() {
  while (std::any_of(_awaited.begin(), _awaited.end(), [](const auto& awaited) { return awaited.has_value(); })) {
    co_await engine::Seconds(0.25f);
    for (const Kind kind : {Kind::kEffect, Kind::kSong, Kind::kLoop, Kind::kMusic}) {
      auto& awaited = _awaited[static_cast<int>(kind)];
      if (!awaited) continue;
      const auto entry = std::find_if(AudioClipList.begin(), AudioClipList.end(),
                                      [&](const AudioClipSet& each) { return each.audioName == awaited->name; });
      const auto state = entry == AudioClipList.end()
                             ? engine::Arrivals::State::kHere
                             : engine::Arrivals::Of({"assets/sounds/" + entry->FileName + ".ogg"});
      if (state == engine::Arrivals::State::kComing) continue;
      // Asked again, it plays now, or tells that it cannot.
      const Awaited taken = *std::exchange(awaited, std::nullopt);
      if (kind == Kind::kEffect) PlaySound(taken.name);
      if (kind == Kind::kSong) PlaySound(taken.name, taken.loop);
      if (kind == Kind::kLoop) PlayBGSound(taken.name, taken.loop);
      if (kind == Kind::kMusic) StartMenuMusic();
    }
  }
  // Lowered only after the loop: a replayed request may fill its slot again, and this same loop
  // then goes on waiting for it.
  _waitingForSounds = false;
}

void SoundManager::PlaySound(const std::string& clipname) {
  // Returning here leaves CurrentClipName and the pending call alone, so an effect already playing
  // still reports its end.
  if (!Arrived(Kind::kEffect, clipname)) return;
  const Clip clip = GetAudioClipName(clipname);
  CurrentClipName = clipname;
  // A 2 s effect at 0 s, then a 1 s effect at 1.5 s: the call due at 2 s is dropped and one end is
  // reported, at 2.5 s.
  CancelInvoke("RaiseClipFinished");
  if (!clip) return;
  // Set before the listeners hear of the start: if one of them plays another effect, that effect
  // cancels this call and leaves just its own.
  Invoke("RaiseClipFinished", clip->Length(), &SoundManager::RaiseClipFinished);
  OnClipStarted(clipname);
  audiosource->PlayOneShot(clip);
}

void SoundManager::RaiseClipFinished() {
  audiosource->loop = false;
  // The name is copied here and below, because a listener may play the next sound before the others have heard.
  OnClipFinishedPlaying(std::string(CurrentClipName));
}

void SoundManager::PlaySound(const std::string& clipname, bool shouldLoop) {
  // Done before Arrived, unlike for effects: the older song's pending end would otherwise be
  // reported under the new name while the new file is coming.
  CurrentSongName = clipname;
  CancelInvoke("RaiseSongFinished");
  if (!Arrived(Kind::kSong, clipname, shouldLoop)) return;
  const Clip clip = GetAudioClipName(clipname);
  if (!clip) return;
  Invoke("RaiseSongFinished", clip->Length(), &SoundManager::RaiseSongFinished);
  // Brings the volume back to 1 if music was playing and stops its fade, which would end by
  // stopping the source under the song.
  ForgetMusic();
  audiosource->loop = shouldLoop;
  audiosource->clip = clip;
  audiosource->Play();
}

void SoundManager::RaiseSongFinished() {
  audiosource->loop = false;
  OnSongFinished(std::string(CurrentSongName));
}

std::string SoundManager::DanceSongName(int index) {
  constexpr int kDanceSongs = 8;
  // Index 7 gives "Dance_7"; 8 and -1 both fall back to "Dance_0".
  return Util::Format("Dance_{0}", index >= 0 && index < kDanceSongs ? index : 0);
}

void SoundManager::PlayDanceSong(int index) {
  const std::string name = DanceSongName(index);
  // PlaySound does not raise this event itself. Listeners hear it before it is known whether the
  // file has come.
  OnSongStarted(name);
  PlaySound(name, false);
}

// Goes through the shared instance, which must exist by then. The index matters for "Dance" alone,
// and a trigger missing from the table plays nothing.
void SoundManager::PlayAudio(const std::string& clipName, int index) {
  static constexpr std::pair<const char*, const char*> kSounds[] = {
      {"Laugh", SoundClips::Laugh},    {"GetHit", SoundClips::Punch},  {"LeftLeg", SoundClips::Ouch1},
      {"RightLeg", SoundClips::Ouch2}, {"LeftHand", SoundClips::Dont}, {"RightHand", SoundClips::Flex},
  };
  if (clipName == "Dance") return instance->PlayDanceSong(index);
  for (const auto& [trigger, sound] : kSounds) {
    if (clipName == trigger) instance->PlaySound(sound);
  }
}

void SoundManager::PlayBGSound(const std::string& clipname, bool shouldLoop) {
  if (!Arrived(Kind::kLoop, clipname, shouldLoop)) return;
  const Clip clip = GetAudioClipName(clipname);
  // With no clip to play, the loop already running goes on.
  if (!clip || !BackgroundMusicSource) return;
  BackgroundMusicSource->loop = shouldLoop;
  BackgroundMusicSource->clip = clip;
  BackgroundMusicSource->Play();
}

void SoundManager::StopSound() {
  // Awaited requests go first, or WaitForSounds would start them after everything was stopped.
  _awaited[static_cast<int>(Kind::kSong)].reset();
  _awaited[static_cast<int>(Kind::kLoop)].reset();
  if (BackgroundMusicSource) {
    BackgroundMusicSource->loop = false;
    BackgroundMusicSource->Stop();
  }
  if (!audiosource->IsPlaying()) return;
  CancelInvoke("RaiseSongFinished");
  audiosource->loop = false;
  OnSongStopped(std::string(CurrentSongName));
  // This is what stops the shared source, whether a song or music was on it.
  StopMenuMusic();
}

void SoundManager::PlayMusic(Clip clip, float volume) {
  CancelInvoke("ForgetMusic");
  // The state is forgotten when the clip has run its length; a null clip has length 0 here, so its
  // state does not linger.
  Invoke("ForgetMusic", clip ? clip->Length() : 0, &SoundManager::ForgetMusic);
  ChangeVolume(volume);
  audiosource->clip = std::move(clip);
  audiosource->Play();
  // Set for StartMusic too, so StartMenuMusic does not start over other music.
  m_bIsMenuMusicPlaying = true;
}

void SoundManager::ForgetMusic() {
  // The music shares its source with the songs and effects, which must not inherit its volume.
  if (std::exchange(m_bIsMenuMusicPlaying, false)) ChangeVolume(1);
  CancelInvoke("ForgetMusic");
  StopRoutine("FadeAudio");
}

void SoundManager::StartMenuMusic() {
  if (m_bIsMenuMusicPlaying || !m_ShouldPlayBGMusic || !Settings::IsBackgroundMusicOn()) return;
  // Nothing before the first minutes plays it, so it comes in the background (a page's sounds do), and may be late.
  if (!Arrived(Kind::kMusic, SoundClips::MenuMusic)) return;
  PlayMusic(GetAudioClipName(SoundClips::MenuMusic), 0.25f);
}

// Takes a file name and goes past the list, its cache and Arrived.
void SoundManager::StartMusic(const std::string& fileName, float volume) {
  PlayMusic(AudioClip::Load(fileName), volume);
}

void SoundManager::StopMenuMusic() {
  _awaited[static_cast<int>(Kind::kMusic)].reset();
  audiosource->Stop();
  ForgetMusic();
}

void SoundManager::ChangeVolume(float volume) { audiosource->volume = volume; }

void SoundManager::FadeBGMusic() {
  StopRoutine("FadeAudio");
  if (m_bIsMenuMusicPlaying) StartRoutine("FadeAudio", FadeAudio(0.8f, Fade::Out));
}

// From volume 0.25 over 0.8 s, frames of 0.2 s give 0.1875, 0.125, 0.0625 and 0. The clamp keeps a
// fraction beyond 1 from taking the volume below 0.
engine::Routine SoundManager::FadeAudio(float timer, Fade fadeType) {
  // From where it stands: the menu music is quiet, and would jump up first.
  const float start = fadeType == Fade::Out ? audiosource->volume : 0;
  const float end = fadeType == Fade::Out ? 0 : 1;
  for (float fraction = 0; fraction <= 1;) {
    fraction += engine::Clock::DeltaTime() / timer;
    ChangeVolume(std::lerp(start, end, std::min(fraction, 1.f)));
    co_await engine::NextFrame();
  }
  // Must stay the last step, since it leads to ForgetMusic, which stops this very routine.
  StopMenuMusic();
}

// Muting leaves the Invoke calls in place, so the ends of clips and songs are still reported.
void SoundManager::Mute(bool value) {
  if (MusicPlayer::Instance) MusicPlayer::Instance->Mute(value);
  audiosource->mute = value;
  if (BackgroundMusicSource) BackgroundMusicSource->mute = value;
}

engine::Handle<AudioSource> SoundManager::PlayClipAt(Clip clip, engine::Vec3 position, float pitch) {
  // The handle is empty for a null clip, so a caller must test it before use.
  if (!clip) return {};
  engine::Object& holder = engine::Scene::World().AddChild("TempAudio");
  holder.position = position;
  auto& source = holder.Add<AudioSource>();
  // The length is read before the clip is moved into the source below; after the move this pointer
  // would be null.
  source.Invoke("Destroy", clip->Length(), [&holder] { holder.Destroy(); });
  source.clip = std::move(clip);
  source.pitch = pitch;
  source.Play();
  return source;
}

std::vector<std::string> NamedSounds() {
  // The cut-scenes load their own tracks when they play.
  auto names = engine::Resources::Names("sounds", ".ogg");
  std::erase_if(names, [](const std::string& name) { return name.starts_with("Scene_"); });
  return names;
}

std::vector<std::string> NamedSoundsHere() {
  auto names = NamedSounds();
  // Read afresh in each call, so a later call can return more names.
  const auto coming = engine::Arrivals::Coming("sounds", ".ogg");
  std::erase_if(names,
                [&](const std::string& name) { return std::find(coming.begin(), coming.end(), name) != coming.end(); });
  return names;
}

SoundManager& BuildSoundManager(engine::Object& parent) {
  engine::Object& object = parent.AddChild("SoundManager");
  auto& manager = object.Add<SoundManager>();
  manager.audiosource = object.Add<AudioSource>();
  manager.BackgroundMusicSource = object.Add<AudioSource>();
  // Audio name and file name start out the same, and the null clip marks the sound as not loaded
  // yet.
  for (const std::string& name : NamedSounds()) manager.AudioClipList.push_back({nullptr, name, name});
  return manager;
}

}  // namespace tollimo
