/*
 * Times the strip's entrance: ScheduleTrays parks it off screen and sets a timer, ShowTrays slides
 * it in, and TrayTweenFinished settles it. The scrolling and centring events lead to the
 * subclass's DragFinished. CenterOnIndex moves the strip to the tray at index, and
 * NoteCenteredTray sets index from the tray in the middle.
 */
#include "rooms/trays/tray_strip.h"

#include "engine/render/sprite.h"
#include "engine/ui/center_on_child.h"
#include "shell/assets/asset_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {
namespace {

constexpr float kStripY = -85;

}  // namespace

void TrayStrip::OnCreate() {
  // One swipe can raise several of these, so DragFinished has to bear repeated calls.
  for (engine::Event<>* moved : {&scrollView->OnDragFinished, &scrollView->OnStoppedMoving, &scrollView->OnMomentumMove,
                                 &CenterOn->OnFinished}) {
    moved->Add(this, &TrayStrip::DragFinished);
  }
}

void TrayStrip::OnHide() {
  // Neither a waiting ShowTrays nor a running slide may bring a hidden strip back in.
  CancelInvoke();
  trayTween.Destroy();
  if (!scrollView) return;
  // Undoes the disabling in TrayTweenFinished, ready for the next showing.
  scrollView->SetEnabled(true);
  PutOffScreen();
}

Tray& TrayStrip::MakeTray(const Tray::Items& items, const std::string& itemType, const std::string& header,
                          TrayItemType tType) {
  Tray& tray = *engine::Scene::Instantiate(AssetManager::instance->CakeTrayTemplate, Grid->object()).Get<Tray>();
  tray.AddItemsToTray(items, itemType, header, tType);
  return tray;
}

void TrayStrip::PutOffScreen() {
  const auto shell = GameSceneManager::Instance;
  // A background 1024 wide puts the strip at x = 1024. Without a shell or a background it stays
  // where it is.
  if (shell && shell->BG) scrollView->object().MoveTo({shell->BG->size.x, kStripY});
}

void TrayStrip::ScheduleTrays() {
  // Gives newly made trays their places before the view is rewound over them.
  Grid->Reposition();
  scrollView->ResetPosition();
  PutOffScreen();
  index = 0;
  // Filling the strip again within 0.8 seconds restarts the wait, so one timer is left and not
  // two.
  CancelInvoke("ShowTrays");
  Invoke("ShowTrays", 0.8f, &TrayStrip::ShowTrays);
}

void TrayStrip::ShowTrays() {
  trayTween.Destroy();
  trayTween = engine::Tween::To(scrollView->object(), 0.6f).Position({0, kStripY, 0});
  trayTween.OnComplete(this, &TrayStrip::TrayTweenFinished);
}

void TrayStrip::TrayTweenFinished() {
  scrollView->SetEnabled(false);
  Grid->object().position.x = 0;
}

// Gives -1 when the grid has no cells.
int TrayStrip::LastIndex() const { return Grid->CellCount() - 1; }

void TrayStrip::CenterOnIndex() {
  if (const auto tray = Grid->object().Child(index)) CenterOn->CenterOn(*tray);
}

void TrayStrip::NoteCenteredTray() {
  const auto centered = CenterOn->CenteredObject();
  // With nothing in the middle, index keeps its last value.
  if (!centered) return;
  index = Grid->IndexOf(centered);
  centered->Get<Tray>()->ShowFloatingItems();
}

}  // namespace tollimo
