#pragma once

#include <string>

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
}

namespace tollimo {

/// The festival of colours: a balloon to throw, a water gun to squirt, and a speaker to dance to.
class HoliRoomScene final : public engine::Component {
 public:
  engine::Handle<engine::Button> MusicSpeaker, CloseButton, Balloon, Pichkari;
  /// The notes show while a dance plays, the highlight while none does. Either may be absent.
  engine::Handle<engine::Object> MusicNoteFX, HighlightFX;

  void CloseButtonTapped();
  void BalloonTapped() { UseToy(*Balloon, CutSceneType::Balloon); }
  void PichkariTapped() { UseToy(*Pichkari, CutSceneType::Pichkari); }
  void MusicPlayerButtonTapped();
  void ShowMusicPlayingFX(bool value);
  void ShowHighlightFX(bool value);

  void HandleSongStarted(const std::string& name);
  void HandleSongStopped(const std::string& name);
  void HandleClipFinished(const std::string& name);
  void HandleCutSceneDone(CutSceneType type);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  static void UseToy(engine::Button& toy, CutSceneType scene);
  void ShowDancing(bool value);
};

HoliRoomScene& BuildHoliRoom(engine::Object& parent);

}  // namespace tollimo
