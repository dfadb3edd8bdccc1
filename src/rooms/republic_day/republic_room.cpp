/*
 * Runs the Republic Day room, where three buttons start a quiz, a march past or a fly-past. Each
 * of them goes through Begin, which refuses while the quiz is open or a scene plays, and otherwise
 * counts the use and publishes the tap before the activity starts.
 */
#include "rooms/republic_day/republic_room.h"

#include "activities/quiz/quiz_loader.h"
#include "engine/ui/button.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/cut_scene_listener.h"
#include "rooms/room_rules.h"

namespace tollimo {

void RepublicScene::OnCreate() {
  CloseButton->OnClick.Add(this, &RepublicScene::CloseButtonTapped);
  QuizButton->OnClick.Add(this, &RepublicScene::QuizButtonTapped);
  DrumButton->OnClick.Add(this, &RepublicScene::DrumButtonTapped);
  JetButton->OnClick.Add(this, &RepublicScene::JetButtonTapped);
  ListenToCutScenes(this, &RepublicScene::HandleCutSceneDone);
  MessageBroker::Subscribe(Messages::QuizDone, this, &RepublicScene::QuizDone);
}

void RepublicScene::OnShow() {
  FortBG->Show();
  // Each visit begins with the quiz closed.
  QuizLoader->Hide();
  MessageBroker::Publish(Messages::RepublicRoomShow);
}

void RepublicScene::OnHide() {
  if (IsSceneEnding(*this)) return;
  FortBG->Hide();
  // Left open, it would ask its question once more as the room is next shown.
  QuizLoader->Hide();
}

// The first tap closes an open quiz and a second one leaves the room.
void RepublicScene::CloseButtonTapped() { QuizLoader->ActiveSelf() ? QuizDone() : CloseRoom(*this); }

bool RepublicScene::Begin(void (*count)(int), const char* path) {
  // Both checks come before the count, so a refused tap leaves the profile untouched.
  if (QuizLoader->ActiveSelf() || !CutSceneManager::instance->CanPlayCutScene) return false;
  count(1);
  MessageBroker::Publish(path);
  return true;
}

void RepublicScene::QuizButtonTapped() {
  // The trays are filled only after Begin has agreed, so a tap cannot deal a new question over an
  // open one.
  if (Begin(PlayerProfile::UpdateRepublicQuizCount, Messages::RepublicQuizTap)) QuizLoader->PopulateTrays();
}

void RepublicScene::DrumButtonTapped() {
  if (!Begin(PlayerProfile::UpdateRepublicDrumCount, Messages::RepublicDrumTap)) return;
  CutSceneManager::instance->PlayCutScene(CutSceneType::Marching);
}

void RepublicScene::JetButtonTapped() {
  if (!Begin(PlayerProfile::UpdateRepublicJetCount, Messages::RepublicJetTap)) return;
  CutSceneManager::instance->PlayCutScene(CutSceneType::Jets);
}

void RepublicScene::QuizDone() { QuizLoader->Hide(); }

// The type is ignored: the march and the jets both end in this message, on which shelf cells
// redraw themselves.
void RepublicScene::HandleCutSceneDone(CutSceneType /*type*/) { MessageBroker::Publish(Messages::AppNewUnlocked); }

}  // namespace tollimo
