/*
 * Decides what a press of the back key does. Popups push a record when they are shown, and a press
 * works down from the latest, discards the closed ones and clicks the close button of the first
 * that is open. The loading screen and a running playlist come before the stack, and an empty
 * stack leads to the quit question.
 */
#include "shell/back_key/android_back_key_manager.h"

#include <algorithm>
#include <utility>

#include "engine/input/input.h"
#include "engine/resources/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/button.h"
#include "framework/text/game_messages.h"
#include "framework/util/text.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

bool IsOpen(const AndroidBackKeyManager::Item& item) {
  return item->button && item->Parent && item->Parent->ActiveInHierarchy();
}

}  // namespace

// Records are compared by pointer, so only the same record is refused; two that name the same
// button both stay.
void AndroidBackKeyManager::AddState(Item item) {
  if (std::count(BackKeyStack.begin(), BackKeyStack.end(), item) == 0) BackKeyStack.push_back(std::move(item));
}

void AndroidBackKeyManager::OnFrame() {
  if (engine::Input::KeyDown(engine::Key::Back)) BackKeyPressed();
  if (!std::exchange(logStack, false)) return;
  int index = 0;
  for (auto item = BackKeyStack.rbegin(); item != BackKeyStack.rend(); ++item, ++index) {
    if (!(*item)->button || !(*item)->Parent) continue;
    engine::Log::Debug(Util::Format("index :: {0}  NAME :: {1} PARENT :: {2}", index, (*item)->button->object().name,
                                    (*item)->Parent->name));
  }
}

void AndroidBackKeyManager::BackKeyPressed() {
  if (PopupManager::Instance->IsShowingLoading()) return PopupManager::Instance->HideLoading();
  if (GameSceneManager::Instance->isPlayingList) return GameSceneManager::Instance->PlaylistButtonTapped();

  while (!BackKeyStack.empty() && !IsOpen(BackKeyStack.back())) BackKeyStack.pop_back();
  if (BackKeyStack.empty()) return ShowQuit();
  // The record is left on the stack; once the click has hidden its Parent, a later press drops it.
  engine::Button& close = *BackKeyStack.back()->button;
  close.OnClick(close.object());
}

void AndroidBackKeyManager::ShowQuit() {
  PopupManager::ShowPopup("Laddoo", "Alert", "Do you want to exit the game?", GameMessages::YES(), GameMessages::NO(),
                          [](bool yes) {
                            if (yes) engine::FrameLoop::RequestQuit();
                          });
}

}  // namespace tollimo
