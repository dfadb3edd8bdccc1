#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "shell/cutscenes/cut_scene_type.h"

namespace engine {
class Button;
class CenterOnChild;
class Grid;
class ScrollView;
}  // namespace engine

namespace tollimo {

/// A kitchen in which food is counted: a meal takes one portion, and a food that has run out opens the coin store.
/// The house does not use it; it works in any scene that holds it. The house's kitchen is `Kitchen`, which the object
/// `GameSceneManager::KitchenScene` carries.
class KitchenScene final : public engine::Component {
  using ObjectRef = engine::Handle<engine::Object>;

 public:
  /// Carries the StoreScene.
  ObjectRef m_StoreScene_Panel;
  /// Each carries a Button and an Item.
  ObjectRef MilkButton, BiscuitButton, ChocolateBarButton, DonutButton, CakeButton, SandwichButton;
  engine::Handle<engine::Button> LeftArrow, RightArrow;
  engine::Handle<engine::ScrollView> DragablePanel;
  /// Its object carries a CenterOnChild.
  engine::Handle<engine::Grid> Grid;
  /// The food buttons in the grid's order.
  std::vector<ObjectRef> ArrayItems;
  bool isDragging = false;
  /// The one in the middle.
  int iCurrentItemIndex = 1;

  void HandleButtonTapped(engine::Object& button);
  /// When true, every food reads its count again.
  void UIReFrash(bool isRefrash);
  void EnableButtons(bool value);
  void SetLockAndUnlocked();

  /// The number of items when none has that name.
  int GetItemIndexForItem(const std::string& itemName) const;
  void UpdateGridPageControl();
  void UpDateGridCellWidth();
  /// Only while centring is on.
  void SetCenterOnChild(engine::Object& item);
  void LeftArrowonTapped() { Step(-1); }
  void RightArrowonTapped() { Step(1); }
  void DragFinished();

 private:
  void OnShow() override;
  void OnStart() override;
  void OnFrame() override;

  engine::Handle<engine::CenterOnChild> Centring() const;
  void Step(int by);
  engine::Routine SetCenterOnChildEnabled(bool value, float delay);
  engine::Routine PlayItemMovingAni(float delay, ObjectRef button);
  CutSceneType CutSceneFor(const engine::Object& button) const;
};

/// The room with its coin store, hidden.
KitchenScene& BuildCountedKitchen(engine::Object& parent);

}  // namespace tollimo
