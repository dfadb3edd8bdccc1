/*
 * Listens to the event that buttons share for their sounds and plays each named clip through one
 * source.
 */
#include "ui/look/tap_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "profile/settings.h"

namespace look {
namespace {

void Play(const std::string& sound) {
  static engine::Handle<engine::AudioSource> source;
  // Asked at each sound, so a changed setting counts from the next tap.
  if (!tollimo::Settings::IsSoundFxOn()) return;
  if (!source) source = engine::Scene::World().AddChild("ButtonSounds").Add<engine::AudioSource>();
  if (auto clip = engine::AudioClip::Load(sound)) source->PlayOneShot(std::move(clip));
}

}  // namespace

void InstallTapSound() { [[maybe_unused]] static const auto installed = engine::Button::OnSound().Add(Play); }

}  // namespace look
