#include <iterator>

#include "character/main_controller.h"
#include "character/wardrobe_outfit.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/animation/rig_data.h"
#include "engine/time/random.h"

namespace tollimo {

namespace {

constexpr int kWaterGunOutfit = 7;
constexpr int kPianoPoses = 5, kXylophonePoses = 4;

void Dress(engine::Rig& body, const std::string& slot, const std::string& mesh, const std::string& material) {
  body.SetSlot(slot, mesh.empty() || material.empty() ? mesh : mesh + "_" + material);
}

}  // namespace

void MainController::SetOutfit(engine::Handle<WardRobeOutfit> outfit) {
  if (!outfit) return;
  Wear(*outfit);
  Pichkari->Hide();
}

void MainController::ChangeOutfit(engine::Handle<WardRobeOutfit> outfit) {
  if (!outfit) return;
  Wear(*outfit);
  StopOutfitWait();
  CricketBatParent->Hide();
  Pichkari->SetActive(outfit->wardRobeId == kWaterGunOutfit);
  outfit->PlayAnimation(*animator);
  StartRoutine("resetOutfitAnimation", ResetOutfitAnimation());
}

void MainController::Wear(const WardRobeOutfit& outfit) {
  const std::string& below = outfit.PantMaterial.empty() ? outfit.OutfitMaterial : outfit.PantMaterial;
  Dress(Body(), "shoes", outfit.ShoesMesh, below);
  Dress(Body(), "pants", outfit.PantMesh, below);
  Dress(Body(), "top", outfit.TopMesh, outfit.OutfitMaterial);
  Dress(Body(), "accessories", outfit.AccessoriesMesh, outfit.OutfitMaterial);
  if (outfit.HairMesh.empty()) {
    Dress(Body(), "hair", DEFAULT_TOLLIMO_HAIR_MESH, DEFAULT_TOLLIMO_MATERIAL);
  } else {
    Dress(Body(), "hair", outfit.HairMesh, outfit.OutfitMaterial);
  }
}

engine::Routine MainController::WaitOutClips() {
  co_await engine::NextFrame();
  co_await engine::Seconds(static_cast<float>(animator->PlayingClipCount() + 2));
}

engine::Routine MainController::ResetOutfitAnimation() {
  co_await WaitOutClips();
  animator->SetInteger("Outfit", 0);
  HideHandProps();
  if (CanListen) {
    StartListeningTalking();
  } else {
    StopListeningAndTalking();
  }
}

void MainController::HideHandProps() {
  CricketBatParent->Hide();
  Pichkari->Hide();
}

void MainController::ShowPartyHat(bool value) { PartyHat->SetActive(value); }

void MainController::ShowUmbrella(bool value) {
  if (Umbrella) Umbrella->SetActive(value);
}

void MainController::ShowXyloSticks(bool value) {
  if (!LeftXyloStick) return;
  LeftXyloStick->SetActive(value);
  RightXyloStick->SetActive(value);
}

void MainController::StartPlayingPiano(bool value) {
  if (!value) return;
  StopXylo();
  animator->SetTrigger("PlayPiano");
}

void MainController::StartPlayingXylo(bool value) {
  if (!value) return;
  StopPiano();
  ShowXyloSticks(true);
  animator->SetTrigger("PlayXylo");
}

void MainController::PlayPiano(bool value) { PressKey(isPlayingPiano, value, "IsPlayingPiano", kPianoPoses); }

void MainController::PlayXylo(bool value) { PressKey(isPlayingXylo, value, "IsPlayingXylo", kXylophonePoses); }

void MainController::PressKey(bool& playing, bool value, std::string_view flag, int poses) {
  if (value == playing) return;
  playing = value;
  if (value) {
    animator->SetInteger("PianoPose", pose);
    pose = pose >= poses ? 1 : pose + 1;
  }
  animator->SetBool(flag, value);
}

void MainController::StopPiano() { StopInstrument(isPlayingPiano, "PlayPiano", "IsPlayingPiano"); }

void MainController::StopXylo() {
  StopInstrument(isPlayingXylo, "PlayXylo", "IsPlayingXylo");
  ShowXyloSticks(false);
}

void MainController::StopInstrument(bool playing, std::string_view trigger, std::string_view flag) {
  for (const char* key : {"keyL", "keyR"}) Body().Pin(key, std::nullopt);
  animator->ResetTrigger(trigger);
  if (playing) animator->SetBool(flag, false);
  pose = 1;
}

void MainController::PlaySong(bool value) { animator->SetBool("PlaySong", value); }

std::vector<engine::Animator*> MainController::RainAnimators() const {
  std::vector animators{&*animator};
  if (const auto umbrella = Umbrella ? Umbrella->Get<engine::Animator>() : nullptr) animators.push_back(&*umbrella);
  return animators;
}

void MainController::RandomRainIdleAnim() {
  const int variant = engine::Random::Range(0, 10) > 4 ? 1 : 0;
  for (engine::Animator* each : RainAnimators()) {
    each->SetInteger("RainAnim", variant);
    each->SetTrigger("RainNoInput");
  }
  StopListeningAndTalking();
  StopRainWait();
  StartRoutine("resetRainAnimation", ResetRainAnimation());
}

engine::Routine MainController::ResetRainAnimation() {
  co_await WaitOutClips();
  StartListeningTalking();
}

void MainController::RandomLookAtSky() { animator->SetTrigger("LookAtSky"); }

void MainController::ChangeScene() {
  StopRainWait();
  animator->SetTrigger("SceneSwitch");
}

void MainController::Travel() { animator->SetTrigger("Travel"); }

void MainController::PlayBall() { animator->SetTrigger("PlayBall"); }

void MainController::ShowGameOver() { animator->SetTrigger("GameOver"); }

void MainController::KickBall(BallAnim anim) {
  // The clips' numbers, in the order of BallAnim.
  static constexpr int kClips[] = {3, 4, 2, 1, 0};
  animator->SetTrigger("KickBall");
  const auto move = static_cast<std::size_t>(anim);
  if (move < std::size(kClips)) animator->SetInteger("FootballAnim", kClips[move]);
}

void MainController::ShowExcited(int variant) {
  animator->SetTrigger("ShowExcited");
  animator->SetInteger("FootballAnim", variant);
}

void MainController::SingBirthdaySong() { animator->SetTrigger("SingBirthday"); }

void MainController::ShowAskQuestion() { animator->Play("Tollimo_Question"); }

void MainController::ShowIncorrectAnswer() { animator->Play("Tollimo_Incorrect"); }

engine::Vec2 MainController::MouthOnScreen() const {
  const engine::Rig& rig = Body();
  return rig.object().ScreenPoint(rig.BonePosition("mouth") - rig.Data().origin);
}

void MainController::ReachForKey(engine::Vec2 top, bool withStick) {
  engine::Rig& rig = Body();
  // A stick strikes with its head, which hangs a stick's length below the hand that holds it.
  const engine::Vec2 at = rig.object().ScreenToLocal(top) + rig.Data().origin + engine::Vec2(0, withStick ? 96 : 6);
  const float side = at.x >= 0 ? 1 : -1;
  rig.Pin(side > 0 ? "keyR" : "keyL", at);
  // The other hand waits over the middle of the keys, or holds its stick up.
  rig.Pin(side > 0 ? "keyL" : "keyR", withStick ? engine::Vec2(-side * 126, -78) : engine::Vec2(-side * 70, -160));
}

}  // namespace tollimo
