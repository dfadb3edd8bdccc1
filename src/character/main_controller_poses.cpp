/*
 * Dresses him, handles his props and sets the poses for rooms, instruments and games. LookOf turns
 * an outfit into slots for both Wear and PicturesWearing, so the pictures asked for beforehand
 * match what he then puts on. The waits after an outfit or a rain move are named routines, so that
 * a newer move can stop the older wait. Piano and xylophone share PressKey, StopInstrument and the
 * pose counter, which is why starting one stops the other.
 */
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
// Poses count from 1, so the piano uses 1 to 5 and the xylophone 1 to 4.
constexpr int kPianoPoses = 5, kXylophonePoses = 4;

// "Shirt" with "Red" gives "Shirt_Red". Without a material the mesh name stands alone, and without
// a mesh the result is empty.
std::string Dressed(const std::string& mesh, const std::string& material) {
  return mesh.empty() || material.empty() ? mesh : mesh + "_" + material;
}

/// What each of his slots holds in an outfit.
engine::Rig::Look LookOf(const WardRobeOutfit& outfit, const std::string& hair, const std::string& hairMaterial) {
  // Shoes go with the pants. Both take the outfit's material when the pants have none of their
  // own.
  const std::string& below = outfit.PantMaterial.empty() ? outfit.OutfitMaterial : outfit.PantMaterial;
  // Every slot is listed, even when the outfit has nothing for it: Wear sets only what is listed,
  // so a slot left out would keep the previous outfit's piece. Hair is the exception to emptiness,
  // as it falls back to his default.
  return {
      {"shoes", Dressed(outfit.ShoesMesh, below)},
      {"pants", Dressed(outfit.PantMesh, below)},
      {"top", Dressed(outfit.TopMesh, outfit.OutfitMaterial)},
      {"accessories", Dressed(outfit.AccessoriesMesh, outfit.OutfitMaterial)},
      {"hair", outfit.HairMesh.empty() ? Dressed(hair, hairMaterial) : Dressed(outfit.HairMesh, outfit.OutfitMaterial)},
  };
}

}  // namespace

void MainController::SetOutfit(engine::Handle<WardRobeOutfit> outfit) {
  if (!outfit) return;
  Wear(*outfit);
  // The prop belongs to the show-off move, so merely wearing the outfit, even the one with that
  // id, keeps it hidden.
  Pichkari->Hide();
}

void MainController::ChangeOutfit(engine::Handle<WardRobeOutfit> outfit) {
  if (!outfit) return;
  Wear(*outfit);
  // The previous outfit's wait would otherwise run out in the middle of this move, and end it by
  // setting Outfit to 0.
  StopOutfitWait();
  CricketBatParent->Hide();
  Pichkari->SetActive(outfit->wardRobeId == kWaterGunOutfit);
  outfit->PlayAnimation(*animator);
  StartRoutine("resetOutfitAnimation", ResetOutfitAnimation());
}

void MainController::Wear(const WardRobeOutfit& outfit) {
  for (const auto& [slot, value] : LookOf(outfit, DEFAULT_TOLLIMO_HAIR_MESH, DEFAULT_TOLLIMO_MATERIAL))
    Body().SetSlot(slot, value);
}

std::vector<std::shared_ptr<engine::Texture>> MainController::PicturesWearing(const WardRobeOutfit& outfit) const {
  return Body().PicturesWearing(LookOf(outfit, DEFAULT_TOLLIMO_HAIR_MESH, DEFAULT_TOLLIMO_MATERIAL));
}

engine::Routine MainController::WaitOutClips() {
  // The animator needs a frame to take up what was just set, or the clips of the old state would
  // be counted.
  co_await engine::NextFrame();
  // The wait goes by the number of clips, not their length: two playing clips make it 4 seconds.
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
  // He may have no umbrella; RainAnimators allows for that too.
  if (Umbrella) Umbrella->SetActive(value);
}

void MainController::ShowXyloSticks(bool value) {
  // The left stick's handle answers for the pair.
  if (!LeftXyloStick) return;
  LeftXyloStick->SetActive(value);
  RightXyloStick->SetActive(value);
}

void MainController::StartPlayingPiano(bool value) {
  // Only true has an effect here. Stopping goes through StopPiano.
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

// `playing` is the instrument's own member, so holding a key down changes nothing after the first
// call. Each new press takes the next pose and wraps round: on the piano 1, 2, 3, 4, 5, then 1
// again.
void MainController::PressKey(bool& playing, bool value, std::string_view flag, int poses) {
  if (value == playing) return;
  playing = value;
  if (value) {
    // Set before the flag, so that the pose is in place when the animator sees the playing begin.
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
  // Lets go of the places that ReachForKey gave the hands, which would otherwise keep reaching for
  // the keys in other poses.
  for (const char* key : {"keyL", "keyR"}) Body().Pin(key, std::nullopt);
  animator->ResetTrigger(trigger);
  if (playing) animator->SetBool(flag, false);
  pose = 1;
}

void MainController::PlaySong(bool value) { animator->SetBool("PlaySong", value); }

// Holds his own animator at least. The umbrella's is added only if there is an umbrella and it has
// one.
std::vector<engine::Animator*> MainController::RainAnimators() const {
  std::vector animators{&*animator};
  if (const auto umbrella = Umbrella ? Umbrella->Get<engine::Animator>() : nullptr) animators.push_back(&*umbrella);
  return animators;
}

void MainController::RandomRainIdleAnim() {
  // Drawn once, outside the loop, so that he and the umbrella play the same variant.
  const int variant = engine::Random::Range(0, 10) > 4 ? 1 : 0;
  for (engine::Animator* each : RainAnimators()) {
    each->SetInteger("RainAnim", variant);
    each->SetTrigger("RainNoInput");
  }
  StopListeningAndTalking();
  // An older wait would set him listening while the new move is still playing.
  StopRainWait();
  StartRoutine("resetRainAnimation", ResetRainAnimation());
}

engine::Routine MainController::ResetRainAnimation() {
  co_await WaitOutClips();
  StartListeningTalking();
}

void MainController::RandomLookAtSky() { animator->SetTrigger("LookAtSky"); }

void MainController::ChangeScene() {
  // Otherwise a wait begun in the rain could turn listening on after the switch.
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
  // The second value of BallAnim, 1, plays clip 4, and the last, 4, plays clip 0. A value outside
  // the table still kicks, with the FootballAnim that was set last.
  if (move < std::size(kClips)) animator->SetInteger("FootballAnim", kClips[move]);
}

void MainController::ShowExcited(int variant) {
  animator->SetTrigger("ShowExcited");
  // The same parameter that KickBall sets, so each call replaces the other's choice.
  animator->SetInteger("FootballAnim", variant);
}

void MainController::SingBirthdaySong() { animator->SetTrigger("SingBirthday"); }

void MainController::ShowAskQuestion() { animator->Play("Tollimo_Question"); }

void MainController::ShowIncorrectAnswer() { animator->Play("Tollimo_Incorrect"); }

engine::Vec2 MainController::MouthOnScreen() const {
  const engine::Rig& rig = Body();
  // Bones are placed in the rig's own coordinates. Taking off the origin gives the object's, which
  // ScreenPoint expects; ReachForKey goes the opposite way and adds it.
  return rig.object().ScreenPoint(rig.BonePosition("mouth") - rig.Data().origin);
}

void MainController::ReachForKey(engine::Vec2 top, bool withStick) {
  engine::Rig& rig = Body();
  // A stick strikes with its head, which hangs a stick's length below the hand that holds it.
  const engine::Vec2 at = rig.object().ScreenToLocal(top) + rig.Data().origin + engine::Vec2(0, withStick ? 96 : 6);
  // Exactly 0 counts as right. For a key at x = 50 without a stick, the right hand goes there and
  // the left rests at x = -70; for one at -50 the sides swap.
  const float side = at.x >= 0 ? 1 : -1;
  rig.Pin(side > 0 ? "keyR" : "keyL", at);
  // The other hand waits over the middle of the keys, or holds its stick up.
  rig.Pin(side > 0 ? "keyL" : "keyR", withStick ? engine::Vec2(-side * 126, -78) : engine::Vec2(-side * 70, -160));
}

}  // namespace tollimo
