#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

namespace tollimo {

class DailyItem;
class PlayCutsceneButton;
class TweenLoopSequence;

/// The room of rhymes and counting lessons. Each rhyme has a button; the music box plays them in turn, one to a tap,
/// the blocks do the same with the lessons, and the playlist plays all the rhymes through.
class NurseryScene final : public engine::Component {
 public:
  using ButtonRef = engine::Handle<engine::Button>;

  ButtonRef MusicBoxButton, LearnButton;
  ButtonRef SheepButton, SpiderButton, StarButton, LondonButton, MulberryButton, OneTwoThreeButton;
  engine::Handle<engine::Object> MusicNoteFX;
  /// The rhyme that the music box plays next.
  engine::Handle<engine::Sprite> MusicBoxIconSprite;
  /// The name of what is playing.
  engine::Handle<engine::Label> NuseryLabel;
  /// The rhymes whose scenes are known by their item's id alone. Each object is also a button.
  std::vector<engine::Handle<PlayCutsceneButton>> RhymeButtons;
  engine::Handle<TweenLoopSequence> tweenSeq;

  /// Takes up a suggestion. Any lesson stands for the one whose turn it is.
  void UseItem(const std::string& itemId, const std::string& itemType);
  /// `None` for a rhyme that is played by its id, and the first rhyme for an unknown id.
  static CutSceneType GetCutSceneForId(const std::string& itemId);
  /// False for all until the music box has played.
  bool IsNurseryRhyme(const std::string& id) const;
  void ShowRhymeButtons(bool value);
  void ShowMusicPlayingFX(bool value) { MusicNoteFX->SetActive(value); }
  void ShowTutorial();
  /// The next rhyme of the playlist, which has been paid for.
  void PlayPlaylist();

  // What the child taps, in nursery_buttons.cpp.
  void StarButtonTapped();
  void SpiderButtonTapped();
  void SheepButtonTapped();
  void LondonButtonTapped();
  void MulberryButtonTapped();
  void OneTwoButtonTapped();
  void PlayRhymeButtonTapped(engine::Object& button);
  void AddRhymeButtonListener();
  void LearnButtonTapped();
  void MusicBoxButtonTapped();
  /// The next rhyme of the music box.
  void PlayRhymes();
  void UpdateMusicBox();

 private:
  using Items = std::vector<std::shared_ptr<DailyItem>>;

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;
  void OnLateFrame() override;

  void ListenToButtons();
  void ListenToPlaylist();
  /// `via` names the tap to the low-energy popup; `path` announces a rhyme that was paid for.
  void PlaySingleRhyme(const std::string& itemId, const std::string& via, const char* path = nullptr);
  void PlayItem(const DailyItem& item);
  void HandleCutSceneFinished(CutSceneType cType, const std::string& cId);
  void RhymeFinished();
  void StorePlaylistIndex() const;
  bool IsPlaylistEnd() const { return playlistIndex >= std::ssize(AllRhymes); }

  std::optional<Items> NurseryRhymeItems;
  Items LearnItems, AllRhymes;
  std::size_t CurrentNurseryIndex = 0, CurrentLearnIndex = 0;
  int playlistIndex = 0;
};

NurseryScene& BuildNursery(engine::Object& parent);

}  // namespace tollimo
