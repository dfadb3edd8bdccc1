#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/messaging/message_bus.h"
#include "shell/cutscenes/play_cutscene.h"

namespace engine {
class Animator;
class AudioClip;
}  // namespace engine

namespace tollimo {

/// Plays one cut-scene at a time, and keeps Tollimo's listening and the suggestions quiet meanwhile. When the scene
/// ends or is stopped it sends the need message that its starter left, so that a meal counts once it has been seen.
class CutSceneManager final : public engine::Component {
 public:
  static inline engine::Handle<CutSceneManager> instance;

  std::vector<engine::Handle<PlayCutscene>> AllCutScenes;
  /// The one last started, which may be over.
  engine::Handle<PlayCutscene> CurrentPlayingCutScene;
  /// While it is false, requests are dropped: test it before spending anything.
  bool CanPlayCutScene = false;
  /// Raised after the need message. A handler may start the next scene.
  engine::Event<CutSceneType, GameMessageType, const std::string&> OnCutSceneFinished;

  // The sources whose sounds a downloaded bundle may replace.
  engine::Handle<engine::AudioSource> CountingEnglish, CountingFrench, CountingHindi, CountingItalian;
  engine::Handle<engine::AudioSource> BirthdayCheer, NurseryIncy, NurseryBaba;
  std::vector<AudioSourceSet> DiwaliAudio;

  /// The last four arguments are the need message. With an empty item id none is sent.
  void PlayCutScene(CutSceneType cType, int meter = 0, int xpreward = 0, GameMessageType type = GameMessageType::PLAY,
                    const std::string& gameElementId = "");
  void PlayCutScene(const std::string& cutsceneId, int meter = 0, int xpreward = 0,
                    GameMessageType type = GameMessageType::PLAY, const std::string& gameElementId = "");
  /// A scene that is stopped still reports its finish, inside this call; so does one that waits for its files.
  void StopCutScene();
  bool IsPlaying() const { return CurrentPlayingCutScene && CurrentPlayingCutScene->m_playing; }
  void CutSceneFinished(CutSceneType cType, const std::string& cId);

  /// Fills the named sources and `DiwaliAudio`. That reads their scenes, so it is left until a download needs them.
  void FindReplaceableAudio();
  void UpdateDiwaliAudioForFile(const std::string& fileName, const std::shared_ptr<engine::AudioClip>& clip);

 private:
  struct NeedMessage {
    std::string m_gameElementId;
    int m_meter = 0, m_xpreward = 0;
    GameMessageType m_type = GameMessageType::NONE;
  };

  void OnCreate() override;
  void OnStart() override;
  /// Before anything that may ask for a scene as it starts.
  int StartOrder() const override { return -10; }

  engine::Handle<PlayCutscene> Find(CutSceneType type) const;
  void Play(engine::Handle<PlayCutscene> scene, NeedMessage message);
  engine::Routine WaitForScene();
  /// It could not begin: it ends at once, and the child is told why.
  void Unreachable();

  NeedMessage _pending;
  /// The current scene waits for its files, which are on their way.
  bool _waiting = false;
};

/// The manager, with every cut-scene of the game acted by that character.
CutSceneManager& BuildCutScenes(engine::Object& parent, engine::Handle<engine::Animator> character);

}  // namespace tollimo
