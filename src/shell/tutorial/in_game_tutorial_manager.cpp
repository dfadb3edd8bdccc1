/*
 * Shows the pointing hand inside an activity and hides it once either birthday message arrives.
 * BuildInGameTutorial makes the hand and gives it to the manager, and OnStart then looks up the
 * tween on it. ShowTutorialPointer dereferences that tween, so it must not be called before
 * OnStart.
 */
#include "shell/tutorial/in_game_tutorial_manager.h"

#include "engine/tween/tweeners.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "profile/player_profile.h"
#include "shell/tutorial/pointer.h"
#include "ui/look/look.h"

namespace tollimo {

using engine::Vec3;

void InGameTutorialManager::OnCreate() {
  // While the handle is set, a later manager does not take the first one's place.
  if (!Instance) Instance = this;
}

void InGameTutorialManager::OnStart() {
  PointerTween = InGamePointer->Get<engine::TweenPosition>();
  for (const char* path : {Messages::BirthdayCakeTap, Messages::BirthdayDoneTap}) {
    MessageBroker::Subscribe(path, this, &InGameTutorialManager::CakeTapped);
  }
}

void InGameTutorialManager::CakeTapped() {
  PlayerProfile::SetHasTappedCake(true);
  HidePointer();
}

void InGameTutorialManager::ShowTutorialPointer(Vec3 position, bool ShouldDisplaceX, bool ShouldDisplaceY,
                                                float angle) {
  InGamePointer->Show();
  PlacePointer(*PointerTween, position, ShouldDisplaceX, ShouldDisplaceY, angle);
}

InGameTutorialManager& BuildInGameTutorial(engine::Object& ui) {
  auto& manager = look::Group(ui, "InGameTutorialManager", look::depth::kBubbles).Add<InGameTutorialManager>();
  engine::Object& pointer = BuildPointer(manager.object(), "InGamePointer");
  // The picture's own turn adds to the pointer's: an angle of 20 shows it at 225.
  look::Picture(pointer, "Hand", "Ui_Pointer").object().angles.z = 205;
  manager.InGamePointer = pointer;
  return manager;
}

}  // namespace tollimo
