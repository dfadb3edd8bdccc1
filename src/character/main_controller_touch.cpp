/*
 * Turns touches into reactions. TestTouch finds the zone under a new press and lets it play its
 * own move on his animator; the other methods serve punches and jumps in the rain. Hits are
 * counted in DanceTrigger, and PunchDone decides from them whether he falls over or goes back to
 * listening.
 */
#include "character/anim_trigger.h"
#include "character/main_controller.h"
#include "character/surroundings.h"
#include "content/rules/game_settings.h"
#include "engine/animation/animator.h"
#include "engine/audio/lip_sync.h"
#include "engine/input/input.h"
#include "engine/particles/particle_effect.h"
#include "framework/game_config.h"
#include "profile/player_profile.h"
#include "rooms/room_rules.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

namespace {

constexpr int kHitsToKnockOver = 3;
/// Percentage points of hygiene, when the game settings say nothing.
constexpr int kPuddleCleanAmount = -5;

}  // namespace

void MainController::TestTouch() {
  if (!m_trigger || m_lipSync->IsSpeaking() || !engine::Input::PointerDown()) return;
  if (PlayerProfile::ShouldShowTutorial() || surroundings::IsPlayingList()) return;
  const auto touched = engine::Input::LastHit();
  const auto zone = touched ? touched->Get<AnimTrigger>() : nullptr;
  // Touching something without a zone leaves a dance running.
  if (!zone) return;

  // Any zone ends the dance, even one that the face-only rule then keeps from reacting.
  StopDance();
  if (!m_CanOnlyHitFace || touched->tag == "Face") zone->Play(*animator);
}

// The first two hits only let him listen again. The third plays the fall and sets the count back
// to 0, so the next fall takes three more. HandleClipFinished leaves punch clips to this method.
void MainController::PunchDone() {
  if (DanceTrigger->hitCount < kHitsToKnockOver) return StartListeningTalking();
  PlayPunched();
  DanceTrigger->hitCount = 0;
}

void MainController::PlayPunched() {
  StopListeningAndTalking();
  CutSceneManager::instance->PlayCutScene(CutSceneType::Punched);
  surroundings::UnlockAchievement(&GameSettingsConfig::FallAchievementId, GameConfig::AchievementsAllFallDownId);
}

void MainController::RainJump() {
  // A rain wait running out now would set him listening in mid-jump.
  StopRainWait();
  StopListeningAndTalking();
  for (engine::Animator* each : RainAnimators()) each->SetTrigger("RainJump");
}

// Unlike RainJump, this moves him alone, without the umbrella, and marks him as jumping until
// ResetJump.
void MainController::JumpInRain() {
  animator->SetTrigger("RainJump");
  IsJumping = true;
}

void MainController::ResetJump() {
  IsJumping = false;
  StartListeningTalking();
}

void MainController::JumpedInRain() {
  if (const auto splash = GameSceneManager::Instance->SplashFX) {
    // A splash still showing from the jump before is played again. Without any splash, the sound
    // and the dirt still follow.
    if (splash->ActiveSelf()) splash->Get<engine::ParticleEffect>()->Play();
    splash->Show();
  }
  surroundings::PlaySound("Splash");

  // A puddle dirties him as much as a meal does.
  SoilTollimo(kPuddleCleanAmount);
}

void MainController::PunchBoxShake() { GameSceneManager::Instance->ShakePunchBox(); }

void MainController::PlayShowTeeth() { surroundings::PlaySound("Teeth"); }

}  // namespace tollimo
