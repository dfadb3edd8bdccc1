#include "shell/tutorial/in_game_tutorial_manager.h"

#include "engine/tween/tweeners.h"
#include "framework/messaging/message_broker.h"
#include "framework/messaging/messages.h"
#include "profile/player_profile.h"
#include "ui/look/look.h"

namespace tollimo {

using engine::Vec3;

void InGameTutorialManager::OnCreate() {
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
  InGamePointer->angles = {0, 0, angle};
  InGamePointer->SetWorldPosition(position);
  const Vec3 from = InGamePointer->position;
  PointerTween->from = from;
  PointerTween->to = {from.x + (ShouldDisplaceX ? 10 : 0), from.y + (ShouldDisplaceY ? 20 : 0), 0};
}

InGameTutorialManager& BuildInGameTutorial(engine::Object& ui) {
  auto& manager = look::Group(ui, "InGameTutorialManager", look::depth::kBubbles).Add<InGameTutorialManager>();
  engine::Object& pointer = look::Group(manager.object(), "InGamePointer");
  look::Picture(pointer, "Hand", "Ui_Pointer").object().angles.z = 205;
  auto& bob = pointer.Add<engine::TweenPosition>(Vec3(0), Vec3(0), 0.4f, engine::Ease::InOut);
  bob.style = engine::Tweener::Style::PingPong;
  bob.PlayForward();
  pointer.Hide();
  manager.InGamePointer = pointer;
  return manager;
}

}  // namespace tollimo
