#pragma once

#include "engine/tween/tweeners.h"

namespace tollimo {

/// A hidden object that bobs to and fro, for the caller to put a picture on.
engine::Object& BuildPointer(engine::Object& parent, const std::string& name);

/// Turns the tween's pointer, puts it at a point of the interface's world, and has it bob from there.
void PlacePointer(engine::ValueTweener<engine::Vec3>& bob, engine::Vec3 position, bool displaceX, bool displaceY,
                  float angle);

}  // namespace tollimo
