/*
 * Runs a visit to the food shelf. The first show fills the shelf, and later shows refresh the
 * cells already there. A used food goes from HandleUsedItem to its cut scene, and the end of that
 * scene comes back through HandleCutSceneFinished, which soils Tollimo. IsTutorialPointerSet links
 * show, drag and hide, so that the pointer is not placed anew on every drag.
 */
#include "rooms/kitchen/kitchen.h"

#include "character/main_controller.h"
#include "content/daily_item.h"
#include "content/item_ids.h"
#include "content/rules/actions.h"
#include "content/rules/ftue_steps.h"
#include "engine/ui/scroll_view.h"
#include "rooms/room_rules.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "rooms/tutorial_hints.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

// Some foods and scenes differ in name, as Chocolate and ChocolateBar do, so each pair is written
// out. A new food needs a line here to get its own scene.
constexpr std::pair<const char*, CutSceneType> kMeals[] = {
    {DailyItemTypes::Milk, CutSceneType::Milk},         {DailyItemTypes::Biscuit, CutSceneType::Biscuit},
    {DailyItemTypes::Sandwich, CutSceneType::Sandwich}, {DailyItemTypes::Donut, CutSceneType::Donut},
    {DailyItemTypes::Cake, CutSceneType::Cake},         {DailyItemTypes::Chocolate, CutSceneType::ChocolateBar},
    {DailyItemTypes::Dolly, CutSceneType::Dolly},       {DailyItemTypes::Chocobar, CutSceneType::Chocobar},
    {DailyItemTypes::Cone, CutSceneType::IcecreamCone},
};

/// What a meal adds to the clean meter, in percent, when the game settings say nothing.
constexpr int kMealCleanAmount = -2;

}  // namespace

CutSceneType Kitchen::CutSceneFor(const std::string& itemId) {
  for (const auto& [food, scene] : kMeals) {
    if (itemId == food) return scene;
  }
  return CutSceneType::Cake;
}

void Kitchen::OnShow() {
  scrollView->Show();
  if (Cells().empty()) {
    PopulateDailyItems();
  } else {
    UpdateAllItems();
  }
  // Comes after the build, which may have locked the shelf, so that a show starts with a shelf
  // that can be scrolled.
  ReleaseShelf();
  scrollView->SetEnabled(true);
  CenterOnCell(1);
  UpdateScrollButtons();
  WatchForNetwork();
}

void Kitchen::OnStart() {
  ShelfRoom::OnStart();
  // The first show has lifted the lock that its own build placed. It comes back when the shelf has settled.
  IsTutorialPointerSet = false;
  CutSceneManager::instance->OnCutSceneFinished.Add(this, &Kitchen::HandleCutSceneFinished);
}

void Kitchen::OnHide() {
  scrollView->Hide();
  IsTutorialPointerSet = false;
}

void Kitchen::PopulateDailyItems() {
  AllFoodItems = DailyItemManager::AllFoodItems();
  Stock(AllFoodItems);
  ShowTutorialPointer();
}

void Kitchen::DragFinished() {
  ShelfRoom::DragFinished();
  ShowTutorialPointer();
}

// The flag is set only once a cell is found. Without a tutorial step, or with its food not on the
// shelf, it stays false and the next finished drag tries again.
void Kitchen::ShowTutorialPointer() {
  if (IsTutorialPointerSet) return;
  const auto subStep = TutorialSubStep();
  const Cell cell = subStep ? CellOf(subStep->ItemId()) : Cell();
  if (!cell) return;
  IsTutorialPointerSet = true;
  HoldUnderPointer(cell);
}

void Kitchen::HandleUsedItem(const ItemRef& item) {
  if (!CanUse(*item)) return;
  MainController::instance->StopDance();
  SoundManager::instance->StopSound();
  const auto effect = ActionsManager::GetActionItem(ActionsManager::ActionName::FEED, item->Id());
  if (!effect) return;
  PlayUse(item, *effect, CutSceneFor(item->Id()), GameMessageType::FEED);
  ReportTutorialAction(ActionsManager::ActionName::FEED, FTUERoomValues::Kitchen);
}

void Kitchen::HandleCutSceneFinished(CutSceneType, GameMessageType messageType, const std::string&) {
  // The signal comes for other scenes too, hence the test for FEED. A hidden kitchen ignores it.
  if (ActiveInHierarchy() && messageType == GameMessageType::FEED) SoilTollimo(kMealCleanAmount);
}

}  // namespace tollimo
