#pragma once

#include <string>
#include <vector>

#include "activities/piano/gift_type.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class Sprite;
}  // namespace engine

namespace tollimo {

class BirthdayCake;
class BubbleControlScript;
class ThrowSimulation;

/// Tollimo's party. The child decorates the cake, he blows out its candles, and three boxes fall, one after another.
/// The animals in them then sing at the piano, and the football starts the ball game. Each visit begins anew.
class BirthdayRoomScene final : public engine::Component {
  using ObjectRef = engine::Handle<engine::Object>;
  using ButtonRef = engine::Handle<engine::Button>;
  using SpriteRef = engine::Handle<engine::Sprite>;

 public:
  ButtonRef CloseButton, CakeButton;
  engine::Handle<BirthdayCake> Cake;
  /// Carries a Decoration.
  ObjectRef CakeTray;
  ObjectRef Table, PropsContainer;
  SpriteRef TableTexture;
  /// The stacks at the sides, until the candles are out.
  SpriteRef LeftGiftBoxes, RightGiftBoxes;
  /// Holds the box, the picture of what was in it, and the presents.
  ObjectRef BirthdayItems;
  /// The wrapped box.
  ButtonRef GiftButton;
  SpriteRef Gift;
  /// May be absent.
  ObjectRef GiftOpenFX;
  /// The opened presents. Each carries a BirthdayGift.
  ButtonRef FootballButton, FrogButton, DuckButton, DogButton, CatButton;
  engine::Handle<BubbleControlScript> BubbleControl;
  engine::Handle<ThrowSimulation> FootballShooter;

  engine::Vec3 CameraPosition = engine::kCameraHome;
  engine::Ease TableEaseInType = engine::Ease::Linear, TableEaseOutType = engine::Ease::Linear;
  engine::Ease GiftFallEaseType = engine::Ease::Linear;
  float GiftFallDuration = 1, GiftScaleDuration = 0.2f, EaseDuration = 1;

  bool IsPlayingGame = false;
  /// What was in the box opened last.
  GiftType CurrentGiftType = GiftType::Football;
  /// The boxes hold the next of the right list, of the left, and of the right. All three are shuffled at each visit.
  std::vector<GiftType> LeftGifts{GiftType::Dog, GiftType::Duck};
  std::vector<GiftType> RightGifts{GiftType::Frog, GiftType::Cat, GiftType::Football};
  std::vector<std::string> BoxSprites{"Box_1", "Box_2", "Box_3", "Box_4"};

  /// Leaves the ball game, or else the room.
  void CloseButtonTapped();
  void FootBallButtonTapped();
  /// The ball game's own close button was tapped, here or in the playground.
  void HandleClose();

  // The cake and its table.
  void CakeTapped();
  /// The decorating is done.
  void CakeButtonTapped();
  void HandleCutSceneFinished(CutSceneType cType);
  void ShowCake(bool value);
  void ShowCakeFlavors(bool value);
  void EnableCakeButton(bool value);
  void ShowTable(bool value);
  void AnimateTable(bool moveIn);
  void ResetTablePosition();
  void ShowBGGiftBoxes(bool value);

  // The boxes and the presents, in birthday_room_gifts.cpp.
  /// Drops the next box, if there is one.
  void ShowBirthdayGifts();
  void GiftButtonTapped();
  /// With true, lets the box fall.
  void ShowGift(bool value);
  /// What was in it.
  void ShowGift();
  void ResetGift();
  void EnableGiftButton(bool value);
  void AnimateGift() { EnableGiftButton(true); }
  GiftType GetLHSGift();
  GiftType GetRHSGift();
  void EnableBirthdayGiftButtons(bool value);
  void HideGiftButtons();
  void HideAllGifts();
  void HandleGiftTap(GiftType type);
  /// Brings back the animal that went to the piano last.
  void ShowOtherGifts();
  void OnSongFinished();
  void AddTween(engine::Object& present, float delay);
  void ScaleGifts();
  void ResetGiftTweens();

 private:
  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

  static bool IsSceneBusy();
  void PointAtCake();
  void WrapGifts();
  std::vector<ButtonRef> Presents() const { return {FootballButton, FrogButton, DuckButton, DogButton, CatButton}; }
  ButtonRef Present(GiftType type) const;
  engine::Routine ShowGiftInBackground();

  /// The boxes dropped in this visit.
  std::size_t numGifts = 0;
  std::size_t rightGiftIndex = 0, leftGiftIndex = 0;
  bool showLeftGift = false;
  GiftType lastGift = GiftType::None;
  std::vector<engine::Tween> GiftTweenList;
  engine::Tween tableTween;
};

BirthdayRoomScene& BuildBirthdayRoom(engine::Object& parent, ThrowSimulation& ballGame);

}  // namespace tollimo
