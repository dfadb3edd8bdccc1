#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class AudioSource;
class Timeline;
}  // namespace engine

namespace tollimo {

/// The audio sources that play one sound file.
struct AudioSourceSet {
  std::vector<engine::Handle<engine::AudioSource>> audioSource;
  std::string FileName;
};

/// One cut-scene: its timeline, what it is known by, and its sounds. Neither the timeline's file nor the sounds are
/// read before they are needed. Play it through the CutSceneManager.
class PlayCutscene final : public engine::Component {
 public:
  engine::Handle<engine::Timeline> m_cutscene;
  CutSceneType m_cutSceneType = CutSceneType::None;
  /// For a rhyme or a lesson, the id of its item.
  std::string CutSceneId;
  /// Filled from the timeline by Prepare.
  std::vector<AudioSourceSet> audioSourceSet;
  bool m_playing = false;
  /// Whether its sounds stay in memory between plays.
  bool ShouldCache = true;
  /// Raised when it ends and when it is stopped.
  engine::Event<CutSceneType, const std::string&> OnCutSceneFinished;

  /// Reads the timeline, once. False, with an error in the log, when it is absent or its file is missing or bad.
  bool Prepare();
  /// What it reads as it plays (engine::Timeline::Files), once prepared.
  std::vector<std::string> Files();
  void Play();
  void Stop();
  void LoadAudio();
  void StopClips();
  void RemoveClips();
  void CutSceneFinishedHandler();

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool _prepared = false;
};

/// Names the cut-scene that a rhyme's button plays.
class PlayCutsceneButton final : public engine::Component {
 public:
  std::string m_CutsceneId;

  explicit PlayCutsceneButton(std::string cutsceneId = "") : m_CutsceneId(std::move(cutsceneId)) {}
};

}  // namespace tollimo
