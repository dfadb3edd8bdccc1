/*
 * Wraps one timeline and its audio sources as a scene that can be prepared, played and stopped.
 * Prepare collects the sources, Play loads their clips and stops the character's listening, and
 * the timeline's OnFinished leads to CutSceneFinishedHandler, which clears m_playing and tells the
 * subscribers.
 */
#include "shell/cutscenes/play_cutscene.h"

#include "character/main_controller.h"
#include "engine/animation/timeline.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/log.h"
#include "framework/util/util.h"
#include "profile/settings.h"

namespace tollimo {
namespace {

template <class Visit>
void ForEachSource(const std::vector<AudioSourceSet>& sets, Visit visit) {
  for (const AudioSourceSet& set : sets) {
    for (const auto& source : set.audioSource) visit(*source, set.FileName);
  }
}

}  // namespace

void PlayCutscene::OnCreate() {
  if (m_cutscene) m_cutscene->OnFinished.Add(this, &PlayCutscene::CutSceneFinishedHandler);
  // Such a device drops the clips at each finish or stop and loads them again at the next Play.
  if (Util::IsLowEndDevice()) ShouldCache = false;
}

void PlayCutscene::OnFrame() {
  // The sound may be switched in the middle of a song.
  if (m_playing) m_cutscene->SetMuted(!Settings::IsSoundFxOn());
}

bool PlayCutscene::Prepare() {
  if (_prepared) return true;
  // A false result leaves the scene unprepared, so the next call tries again; after a success the
  // sources are not added twice.
  _prepared = engine::Guard(object().name, [this] {
    for (const auto& sound : m_cutscene->Sounds()) audioSourceSet.push_back({{sound.source}, sound.name});
  });
  return _prepared;
}

std::vector<std::string> PlayCutscene::Files() { return Prepare() ? m_cutscene->Files() : std::vector<std::string>(); }

void PlayCutscene::Play() {
  if (!Prepare()) return;
  LoadAudio();
  if (MainController::instance) MainController::instance->StopListeningAndTalking();
  m_cutscene->SetMuted(!Settings::IsSoundFxOn());
  m_cutscene->Play();
  m_playing = true;
}

void PlayCutscene::Stop() {
  ShouldCache ? StopClips() : RemoveClips();
  if (m_cutscene) m_cutscene->Stop();
}

void PlayCutscene::LoadAudio() {
  ForEachSource(audioSourceSet, [](engine::AudioSource& source, const std::string& file) {
    // A clip that is already there stays, be it a cached or a downloaded one.
    if (!source.clip) source.clip = engine::AudioClip::Load(file);
  });
}

void PlayCutscene::StopClips() {
  ForEachSource(audioSourceSet, [](engine::AudioSource& source, const std::string&) { source.Stop(); });
}

void PlayCutscene::RemoveClips() {
  StopClips();
  ForEachSource(audioSourceSet, [](engine::AudioSource& source, const std::string&) { source.clip = nullptr; });
}

void PlayCutscene::CutSceneFinishedHandler() {
  if (!ShouldCache) RemoveClips();
  // Cleared before the event, since a receiver may start the next scene, and the manager stops a
  // current scene that still counts as playing.
  m_playing = false;
  OnCutSceneFinished(m_cutSceneType, CutSceneId);
}

}  // namespace tollimo
