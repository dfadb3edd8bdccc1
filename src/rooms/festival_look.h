#pragma once

#include "rooms/room_look.h"

namespace engine {
class AudioSource;
}

/// What the scene files of the festival rooms share.
namespace look {

/// The layer that dresses the background, behind all that a cut-scene brings.
Object& Scenery(Object& room);
/// A large knob in the row along the bottom, that answers to the id of its item.
engine::Button& TreatButton(Object& room, Name name, Name picture, Name item_id, float x, Tone tone);
/// Makes a thing jump when it is tapped.
engine::Button& Hopping(engine::Button& button);

struct Fireworks {
  /// Hidden at first. They burst, and are heard, for as long as it is shown.
  Object& effect;
  engine::AudioSource& sound;
};
/// "FXFireworks", in the sky.
Fireworks SkyFireworks(Object& scenery);

}  // namespace look
