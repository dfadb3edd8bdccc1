/*
 * Keeps the shelf of the kitchen and the washroom: one cell for each stocked item, in a grid that
 * can be dragged or stepped with arrows. However the shelf moves, DragFinished reads the centred
 * cell back into `index`, and UpdateScrollButtons clamps it and sets the arrows. Cells whose
 * download is out of reach are hidden, and a routine refreshes them once there is a network. Taps
 * come back through HandleUsedItem, which each room answers in its own way.
 */
#include "rooms/shelf/shelf_room.h"

#include <algorithm>
#include <utility>

#include "content/daily_item.h"
#include "content/rules/actions.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "rooms/shelf/daily_use_item_script.h"
#include "rooms/tutorial_hints.h"
#include "shell/assets/asset_manager.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {

void ShelfRoom::OnStart() {
  if (LeftArrow) LeftArrow->OnClick.Add(this, &ShelfRoom::LeftArrowTapped);
  if (RightArrow) RightArrow->OnClick.Add(this, &ShelfRoom::RightArrowTapped);
  // Dragging, momentum and centring each report separately, and all of them must lead to
  // DragFinished or `index` would fall behind the shelf.
  for (auto* moved : {&scrollView->OnDragFinished, &scrollView->OnStoppedMoving, &scrollView->OnMomentumMove,
                      &CenterOn->OnFinished}) {
    moved->Add(this, &ShelfRoom::DragFinished);
  }
  MessageBroker::Subscribe(Messages::AppDailyUseItemRefresh, this, [this](const JsonObject& parameters) {
    // A message without an item id is ignored.
    if (const auto itemId = parameters["itemId"].AsString()) UpdateItem(*itemId);
  });
}

// Items must not be null, because CellOf reads the id of every cell. A second call would add to
// the cells already there.
void ShelfRoom::Stock(const std::vector<ItemRef>& items) {
  for (const ItemRef& item : items) {
    engine::Object& made = engine::Scene::Instantiate(CellTemplate, grid->object());
    // Cells are named by position, from "0" on.
    made.name = std::to_string(_cells.size());
    const Cell cell = _cells.emplace_back(made.Get<DailyUseItemScript>());
    cell->DragScrollView = scrollView;
    cell->SetItem(item);
    cell->OnUseItem.Add(this, &ShelfRoom::HandleUsedItem);
    ApplyVisibility(*cell);
  }
  grid->Reposition();
  scrollView->ResetPosition();
}

ShelfRoom::Cell ShelfRoom::CellOf(const std::string& itemId) const {
  const auto found =
      std::find_if(_cells.begin(), _cells.end(), [&](const Cell& cell) { return cell->Item()->Id() == itemId; });
  return found == _cells.end() ? Cell() : *found;
}

void ShelfRoom::UseItem(const std::string& itemId) {
  if (const Cell cell = CellOf(itemId)) cell->UseButtonTapped();
}

void ShelfRoom::ScrollToItem(const std::string& itemId) {
  const Cell cell = CellOf(itemId);
  if (!cell) return;
  // `index` is not set here; it follows when the centring reports that it has finished.
  CenterOn->CenterOn(cell->object());
  UpdateScrollButtons();
}

void ShelfRoom::UpdateItem(const std::string& itemId) {
  const Cell cell = CellOf(itemId);
  if (!cell) return;
  cell->UpdateUI();
  ApplyVisibility(*cell);
}

void ShelfRoom::UpdateAllItems() {
  for (const Cell& cell : _cells) UpdateItem(cell->Item()->Id());
  grid->Reposition();
  scrollView->ResetPosition();
}

void ShelfRoom::ApplyVisibility(DailyUseItemScript& cell) {
  cell.SetActive(cell.IsAvailable());
  // The flag makes WatchForNetwork start its wait.
  if (!cell.ActiveSelf()) ShouldReloadItems = true;
}

void ShelfRoom::WatchForNetwork() {
  if (ShouldReloadItems) StartRoutine("CheckIfInternetOn", CheckIfInternetOn());
}

engine::Routine ShelfRoom::CheckIfInternetOn() {
  while (!HasNetwork()) co_await engine::NextFrame();
  UpdateAllItems();
}

// The last index that can be centred without a gap at the end. With five cells and three visible,
// the margin is 1 and the range is 1 to 3. With two cells the max gives 1 instead of 0, which
// keeps the upper bound of the clamp from falling below the lower.
int ShelfRoom::LastIndex() const { return std::max(_margin, static_cast<int>(_cells.size()) - 1 - _margin); }

void ShelfRoom::UpdateScrollButtons() {
  index = std::clamp(index, _margin, LastIndex());
  // A held shelf keeps its arrows hidden even if a late move still reports in. With a margin of 1,
  // arrows need more than three cells.
  const bool overflows = !_held && grid->CellCount() > 2 * _margin + 1;
  ShowArrows(overflows && index > _margin, overflows && index < LastIndex());
}

void ShelfRoom::HoldUnderPointer(const Cell& cell) {
  _held = true;
  scrollView->SetEnabled(false);
  ShowArrows(false, false);
  PointAbove(cell->object());
}

void ShelfRoom::ReleaseShelf() {
  // Releasing twice is harmless, and the flag is down before UpdateScrollButtons reads it.
  if (!std::exchange(_held, false)) return;
  scrollView->SetEnabled(true);
  UpdateScrollButtons();
}

void ShelfRoom::ShowArrows(bool left, bool right) {
  if (LeftArrow) LeftArrow->SetActive(left);
  if (RightArrow) RightArrow->SetActive(right);
}

void ShelfRoom::Step(int by) {
  index += by;
  // The clamp has to come before the centring: with five cells and a margin of 1, a step right
  // from 3 gives 4 and is brought back to 3.
  UpdateScrollButtons();
  CenterOnCell(index);
}

void ShelfRoom::CenterOnCell(int position) {
  // A short shelf can have fewer cells than the margin asks for: with one cell, position 1 becomes
  // cell 0.
  if (!_cells.empty()) CenterOn->CenterOn(_cells[std::min<std::size_t>(position, _cells.size() - 1)]->object());
}

void ShelfRoom::DragFinished() {
  const auto centred = CenterOn->CenteredObject();
  const auto found =
      std::find_if(_cells.begin(), _cells.end(), [&](const Cell& cell) { return &cell->object() == centred.Get(); });
  // With no cell centred, -1 is raised to the margin by the clamp that follows, so the shelf
  // counts as being at its start.
  index = found == _cells.end() ? -1 : static_cast<int>(found - _cells.begin());
  UpdateScrollButtons();
}

bool ShelfRoom::CanUse(const DailyItem& item) {
  return CutSceneManager::instance->CanPlayCutScene &&
         AssetManager::IsFeatureDownloaded(DailyUseItemScript::AssetFeature(item.Id()));
}

void ShelfRoom::PlayUse(const ItemRef& item, const ActionItem& effect, CutSceneType scene, GameMessageType need) {
  constexpr int kUnlimited = -1;
  CutSceneManager::instance->PlayCutScene(scene, effect.MeterFillAmount(), effect.XPAddAmt(), need, item->Id());
  PlayerProfile::UpdateDailyItem(item, -1);
  // Items without an event of their own give an empty path, and then nothing is published.
  const std::string path = DailyItemManager::GetUsedEventForItem(item);
  if (!path.empty()) MessageBroker::Publish(path, "REM", kUnlimited);
}

}  // namespace tollimo
