#pragma once

#include <string>

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace tollimo {

class BubbleControlScript;
class DailyItem;

/// Tollimo's home room. Each toy plays a scene for some energy, the music player makes him dance, and the television
/// leads, behind the parental gate, to a page of videos.
class LivingRoomScene final : public engine::Component {
 public:
  using ButtonRef = engine::Handle<engine::Button>;

  /// Holds the two players: `MusicSpeaker` in the Holi theme, `Ipod` in all others.
  ButtonRef MusicPlayer, Ipod, MusicSpeaker;
  engine::Handle<engine::Sprite> IpodSprite;
  /// The notes show while a dance plays, the highlight while none does. Either may be absent.
  engine::Handle<engine::Object> MusicNoteFX, HighlightFX;
  ButtonRef BallButton, BatButton, BubbleButton, PichkariButton, BalloonButton, WhistleButton;
  ButtonRef VideoButton, MoreSongButton;
  engine::Handle<BubbleControlScript> BubbleControl;

  /// Takes up a suggestion, provided what it needs is in the room.
  void UseItem(const std::string& itemId, const std::string& itemType);
  /// Also called when the theme has changed.
  void OnTutorialHidden();
  void VideoButtonTapped();

  // The dances.
  void MusicPlayerButtonTapped();
  void MoreSongButtonTapped();
  void StartDance();
  void StopDance();
  void ShowMusicPlayingFX(bool value);
  void ShowHighlightFX(bool value);

  // The toys, in living_room_toys.cpp.
  /// Lays out the music player and the toys of the theme. The tutorial has no toys.
  void ShowToys();
  void ToyButtonTapped(engine::Object& button);
  void ChangeBallButton(const DailyItem& item);
  void ChangeWhistleButton(const DailyItem& item);
  static void ChangeBtn(engine::Button& button, const std::string& spriteName);

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  bool IsPlayerShown() const;
  void ListenToDances();
  void ShowDancing(bool value);
  void HandleSongFinished(const std::string& song);

  void ListenToToys();
  void PutOutToys();
  void UseToy(const std::string& itemId);
  void HandleCutSceneFinished(CutSceneType type);
};

LivingRoomScene& BuildLivingRoom(engine::Object& parent);

}  // namespace tollimo
