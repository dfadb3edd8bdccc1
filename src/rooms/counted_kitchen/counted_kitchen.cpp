/*
 * Runs a sideways shelf of foods and decides what a tap on one does. Each frame the items get
 * their lock state and a callback, and a tap comes back through that callback to
 * HandleButtonTapped, which opens the coin store when no portion is left, or else takes one and
 * plays a cut-scene. Arrows and finished drags both set iCurrentItemIndex, from which the arrows'
 * visibility follows. Both switch centring on for their own movement and leave it to
 * SetCenterOnChildEnabled to switch it off again.
 */
#include "rooms/counted_kitchen/counted_kitchen.h"

#include <algorithm>

#include "content/rules/actions.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "rooms/counted_kitchen/coin_store.h"
#include "rooms/counted_kitchen/item.h"
#include "shell/cutscenes/cut_scene_manager.h"

namespace tollimo {

using engine::Ease;
using engine::Object;
using engine::Tween;

void KitchenScene::OnShow() {
  DragablePanel->ResetPosition();
  SetLockAndUnlocked();
}

void KitchenScene::OnStart() {
  LeftArrow->OnClick.Add(this, &KitchenScene::LeftArrowonTapped);
  RightArrow->OnClick.Add(this, &KitchenScene::RightArrowonTapped);
  UpdateGridPageControl();
  Invoke("UpDateGridCellWidth", 0.1f, &KitchenScene::UpDateGridCellWidth);
  SetLockAndUnlocked();
}

// The old flag is tested before it is overwritten, so the end of a drag is noticed once, in the
// first frame without one. The locks are worked out anew here, so a level gained while the room is
// open frees its foods at once.
void KitchenScene::OnFrame() {
  if (isDragging && !DragablePanel->IsDragging()) DragFinished();
  isDragging = DragablePanel->IsDragging();
  SetLockAndUnlocked();
}

void KitchenScene::SetLockAndUnlocked() {
  for (const ObjectRef& item : ArrayItems) {
    item->Get<Item>()->SetLockingUnlocking([this](Object& button) { HandleButtonTapped(button); });
  }
}

void KitchenScene::UIReFrash(bool isRefrash) {
  if (!isRefrash) return;
  for (const ObjectRef& item : ArrayItems) item->Get<Item>()->Refrash();
}

void KitchenScene::EnableButtons(bool value) {
  for (const auto& food : {MilkButton, BiscuitButton, ChocolateBarButton, DonutButton, CakeButton, SandwichButton}) {
    food->Get<engine::Button>()->SetEnabled(value);
  }
}

// Compares objects by address, not by name. Cake has no row in the table: it is the answer for
// whatever is not found there, so a further food needs its own row.
CutSceneType KitchenScene::CutSceneFor(const Object& button) const {
  const std::pair<ObjectRef, CutSceneType> meals[] = {{MilkButton, CutSceneType::Milk},
                                                      {BiscuitButton, CutSceneType::Biscuit},
                                                      {ChocolateBarButton, CutSceneType::ChocolateBar},
                                                      {DonutButton, CutSceneType::Donut},
                                                      {SandwichButton, CutSceneType::Sandwich}};
  for (const auto& [food, scene] : meals) {
    if (food.Get() == &button) return scene;
  }
  return CutSceneType::Cake;
}

void KitchenScene::HandleButtonTapped(Object& button) {
  // Comes first, so that a tap while cut-scenes are barred neither opens the store nor costs a
  // portion.
  if (!CutSceneManager::instance->CanPlayCutScene) return;
  Item& food = *button.Get<Item>();
  if (food.GetCount() < 1) {
    // Shown before the routine starts, because DisplayStoreScene counts on the cells being there
    // one frame later.
    m_StoreScene_Panel->Show();
    StoreScene& store = *m_StoreScene_Panel->Get<StoreScene>();
    // The store does not hang under this room, so the callback holds a handle and does nothing
    // once the room is gone.
    const auto recount = [room = engine::Handle<KitchenScene>(this)](bool bought) {
      if (room) room->UIReFrash(bought);
    };
    return store.StartRoutine(store.DisplayStoreScene(recount, StoreScene::StoreType::KitchenStore));
  }
  const auto effect = ActionsManager::GetActionItem(ActionsManager::ActionName::FEED, food.m_name);
  // A food without a feeding effect stops here, before its portion is taken.
  if (!effect) return;
  StartRoutine(PlayItemMovingAni(0, button));
  food.Reduce();
  CutSceneManager::instance->PlayCutScene(CutSceneFor(button), effect->MeterFillAmount(), effect->XPAddAmt(),
                                          GameMessageType::FEED, food.m_name);
}

engine::Routine KitchenScene::PlayItemMovingAni(float delay, ObjectRef button) {
  co_await engine::Seconds(delay);
  const engine::Vec3 home = button->position;
  // The return hangs on the tween, which outlasts this routine: a food is back in its place even if the room is left.
  Tween::To(*button, 0.4f).PositionBy({0, 30, 0}).Scale(0.f).Eased(Ease::Out).OnComplete(this, [this, button, home] {
    // Back at full size but one window's width to the right, so that the food slides in from
    // outside the visible strip.
    button->SetScale(1).position = home + engine::Vec3(DragablePanel->Window().Size().x, 0, 0);
    Tween::To(*button, 0.3f).Position(home).Eased(Ease::Out);
  });
}

engine::Handle<engine::CenterOnChild> KitchenScene::Centring() const {
  return Grid->object().Get<engine::CenterOnChild>();
}

int KitchenScene::GetItemIndexForItem(const std::string& itemName) const {
  const auto found =
      std::find_if(ArrayItems.begin(), ArrayItems.end(), [&](const ObjectRef& item) { return item->name == itemName; });
  return static_cast<int>(found - ArrayItems.begin());
}

// Three cells fill the window, so the middle one shows a neighbour on either side. With six foods
// the right arrow shows for indices 0 to 3 and the left one for 2 to 5; at 1 and 4 that end of the
// shelf is already in view.
void KitchenScene::UpdateGridPageControl() {
  RightArrow->SetActive(iCurrentItemIndex < static_cast<int>(ArrayItems.size()) - 2);
  LeftArrow->SetActive(iCurrentItemIndex > 1);
}

void KitchenScene::UpDateGridCellWidth() {
  CancelInvoke("UpDateGridCellWidth");
  Grid->SetEnabled(true);
  Grid->cell_size.x = DragablePanel->Window().Size().x / 3;
  Grid->Reposition();
  UpdateGridPageControl();
  StartRoutine("SetCenterOnChildEnabled", SetCenterOnChildEnabled(false, 0.3f));
}

engine::Routine KitchenScene::SetCenterOnChildEnabled(bool value, float delay) {
  co_await engine::Seconds(delay);
  // A spring stops with its component, so one that is under way may finish first.
  while (Centring()->IsMoving()) co_await engine::NextFrame();
  Grid->SetEnabled(true);
  Centring()->SetEnabled(value);
}

void KitchenScene::SetCenterOnChild(Object& item) {
  if (const auto centring = Centring(); centring && centring->Enabled()) centring->CenterOn(item);
}

// Centring has to be on before SetCenterOnChild, which ignores the call otherwise. At either end
// the clamp keeps the index, so a further step just centres the same food again.
void KitchenScene::Step(int by) {
  Centring()->SetEnabled(true);
  iCurrentItemIndex = std::clamp(iCurrentItemIndex + by, 0, static_cast<int>(ArrayItems.size()) - 1);
  SetCenterOnChild(*ArrayItems[iCurrentItemIndex]);
  UpdateGridPageControl();
  StartRoutine("SetCenterOnChildEnabled", SetCenterOnChildEnabled(false, 0.15f));
}

void KitchenScene::DragFinished() {
  Centring()->SetEnabled(true);
  Centring()->Recenter();
  // Read after Recenter, so that the index follows where the drag came to rest. When nothing is
  // centred the old index stays.
  if (const auto centred = Centring()->CenteredObject()) iCurrentItemIndex = GetItemIndexForItem(centred->name);
  UpdateGridPageControl();
  StartRoutine("SetCenterOnChildEnabled", SetCenterOnChildEnabled(false, 0));
}

}  // namespace tollimo
