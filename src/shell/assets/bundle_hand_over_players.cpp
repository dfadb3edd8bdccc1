/*
 * Puts downloaded sounds and animation clips to use in place of the built-in ones. Whatever is
 * taken from a bundle is held in AssetDownloadMap under a key, and the update method that follows
 * releases it by the same key and hands it to an audio source, the sound manager or an animator.
 * If the CutSceneManager, SoundManager or MainController that it needs is absent, it is not
 * released and stays in the map. Cut-scene sounds are matched to their sources by kSceneSounds,
 * while the Diwali and dance bundles go by asset name.
 */
#include "character/main_controller.h"
#include "content/item_ids.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/log.h"
#include "shell/assets/bundle_hand_over.h"
#include "shell/cutscenes/cut_scene_manager.h"
#include "shell/game_scene_manager.h"
#include "shell/sound/sound_manager.h"

namespace tollimo {
namespace {

using engine::AudioClip;

// One row ties an asset of a bundle to the cut-scene source that plays it. A bundle with several
// sounds has a row for each: in sound-nursery, asset 0 goes to NurseryIncy and asset 1 to
// NurseryBaba.
struct SceneSound {
  const char* bundle;
  /// Among the entry's asset names.
  std::size_t index;
  const char* itemId;
  engine::Handle<engine::AudioSource> CutSceneManager::*source;
};

constexpr SceneSound kSceneSounds[] = {
    {"count-iep-304", 0, "IEP-304", &CutSceneManager::CountingEnglish},
    {"count-iep-305", 0, "IEP-305", &CutSceneManager::CountingHindi},
    {"count-iep-306", 0, "IEP-306", &CutSceneManager::CountingFrench},
    {"count-iep-307", 0, "IEP-307", &CutSceneManager::CountingItalian},
    {"sound-bday", 0, "IEP-111", &CutSceneManager::BirthdayCheer},
    {"sound-nursery", 0, "IEP-302", &CutSceneManager::NurseryIncy},
    {"sound-nursery", 1, "IEP-303", &CutSceneManager::NurseryBaba},
};

// Null without a scene manager, so it has to be tested before use.
engine::Handle<engine::Animator> PunchboxAnimator() {
  return GameSceneManager::Instance ? GameSceneManager::Instance->PunchboxAnimatorRef : nullptr;
}

}  // namespace

void BundleHandOver::TakeSounds(Entry entry) {
  const std::string bundle = entry.AssetBundleName();
  for (const SceneSound& sound : kSceneSounds) {
    if (bundle != sound.bundle) continue;
    HoldSound(entry, NameAt(entry, sound.index), sound.itemId);
    UpdateCutSceneAudio(sound.itemId);
  }
  if (bundle != "sound-diwali" && bundle != "sound-dance") return;
  for (const std::string& name : entry.AssetNames()) {
    HoldSound(entry, name, name);
    bundle == "sound-diwali" ? LoadDiwaliSound(name) : LoadDanceSound(name);
  }
}

void BundleHandOver::HoldSound(Entry entry, const std::string& name, const std::string& key) {
  if (const auto sound = Take<AudioClip>(entry, name)) AssetDownloadMap[key] = sound;
}

// Takes the entry out of the map, so a second call with the same key gets an empty asset, as does
// a key that was never held.
engine::Asset BundleHandOver::Release(const std::string& key) {
  const auto held = AssetDownloadMap.extract(key);
  return held ? held.mapped() : engine::Asset();
}

void BundleHandOver::UpdateCutSceneAudio(const std::string& itemId) {
  const auto scenes = CutSceneManager::instance;
  const auto clip = scenes ? engine::As<AudioClip>(Release(itemId)) : nullptr;
  if (!clip) return;
  // This fills the source handles that the loop below reads, so it has to run first.
  scenes->FindReplaceableAudio();
  for (const SceneSound& sound : kSceneSounds) {
    const auto& source = (*scenes).*sound.source;
    if (itemId == sound.itemId && source) source->clip = clip;
  }
}

void BundleHandOver::LoadDiwaliSound(const std::string& assetName) {
  const auto scenes = CutSceneManager::instance;
  const auto clip = scenes ? engine::As<AudioClip>(Release(assetName)) : nullptr;
  if (!clip) return;
  scenes->FindReplaceableAudio();
  scenes->UpdateDiwaliAudioForFile(assetName, clip);
}

void BundleHandOver::LoadDanceSound(const std::string& assetName) {
  const auto clip = SoundManager::instance ? engine::As<AudioClip>(Release(assetName)) : nullptr;
  if (clip) SoundManager::instance->UpdateClipForFileName(assetName, clip);
}

void BundleHandOver::TakeClips(Entry entry) {
  for (const std::string& name : entry.AssetNames()) {
    if (const auto animation = Take<engine::Animation>(entry, name)) AssetDownloadMap[name] = animation;
    UpdateAnimationClip(name, entry.AssetBundleName());
  }
}

void BundleHandOver::UpdateAnimationClip(const std::string& clipName, const std::string& bundleName) {
  // Checked before Release, so that the animation stays held when clips are not to be loaded.
  if (!_registry->ShouldLoadClips || !MainController::instance) return;
  const auto animation = engine::As<engine::Animation>(Release(clipName));
  const bool isPunch = bundleName == "clip-punch";
  const auto animator = isPunch ? PunchboxAnimator() : MainController::instance->animator;
  // The two Assign methods dereference the animator without a test and rely on this one.
  if (!animation || !animator) return;
  // It would move bones that this figure does not have.
  if (animation->rig.get() != &animator->GetRig().Data()) {
    return engine::Log::Warning("[AssetManager] " + clipName + " was made for another figure");
  }
  (isPunch ? AssignClipToPunchboxController : AssignClipToController)({clipName, animation->clip});
}

void BundleHandOver::AssignClipToController(const ClipsToOverride& clip) {
  SetCurrentAnimation(*MainController::instance->animator, clip.ClipName, clip.Clip);
}

// The punch box takes its clip into this one state, whatever the file is called, whereas the
// character's state is the clip's own name.
void BundleHandOver::AssignClipToPunchboxController(const ClipsToOverride& clip) {
  SetCurrentAnimation(*PunchboxAnimator(), "Tollimo_CricketShot_Ball", clip.Clip);
}

void BundleHandOver::SetCurrentAnimation(engine::Animator& animator, const std::string& state,
                                         const std::shared_ptr<const engine::Clip>& clip) {
  // A null clip skips this test, which also reads the clip's name, and goes on to OverrideClip.
  if (clip && animator.ClipOf(state) == clip) return engine::Log::Error("Current state is already" + clip->name);
  SetAnimation(animator, state, clip);
}

void BundleHandOver::SetAnimation(engine::Animator& animator, const std::string& state,
                                  const std::shared_ptr<const engine::Clip>& clip) {
  if (!animator.OverrideClip(state, clip)) engine::Log::Warning("[AssetManager] no clip was put in the state " + state);
}

}  // namespace tollimo
