/*
 * Makes the pieces that festival rooms are put together from: a scenery layer, treat buttons,
 * jumping things and fireworks with sound.
 */
#include "rooms/festival_look.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "shell/sound/sound_clips.h"

namespace look {
namespace {

// Needs an AudioSource on the same object, and starts it each time that object is shown.
class PlayWhileShown final : public engine::Component {
  void OnShow() override { object().Get<engine::AudioSource>()->Play(); }
};

}  // namespace

// The room's own depth is subtracted, so the layer ends up at kBackground + 2 whatever the room's
// depth.
Object& Scenery(Object& room) { return Group(room, "Scenery", depth::kBackground + 2 - room.TotalDepth()); }

engine::Button& TreatButton(Object& room, Name name, Name picture, Name item_id, float x, Tone tone) {
  engine::Button& button = RoundButton(room, name, picture, {x, -440}, 118, tone);
  button.icon->FitInto(Vec2(98));
  button.object().alias = item_id;
  return button;
}

engine::Button& Hopping(engine::Button& button) {
  button.OnClick.Add(&button, [&thing = button.object(), ground = button.object().position] {
    // A tap in mid-jump ends that jump and starts from the ground again, so heights do not add up.
    // The ground is the position at the time of the Hopping call.
    engine::Tween::DestroyAllOn(thing);
    thing.position = ground;
    // A parabola: 0 at both ends and 280 * 0.5 * 0.5 = 70 at the top.
    engine::Tween::To(thing, 0.5f).Each([&thing, ground](float f) { thing.position.y = ground.y + 280 * f * (1 - f); });
  });
  return button;
}

Fireworks SkyFireworks(Object& scenery) {
  Object& effect = Effect(scenery, "FXFireworks", "Fireworks", {0, 240}).object();
  auto& sound = effect.Add<engine::AudioSource>();
  sound.clip = engine::AudioClip::Load(tollimo::SoundClips::FireworkLoop);
  sound.loop = true;
  sound.volume = 0.6f;
  effect.Add<PlayWhileShown>();
  return {effect, sound};
}

}  // namespace look
