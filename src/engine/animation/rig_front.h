#pragma once

#include "engine/animation/rig.h"

namespace engine {

/// Draws the nearest bones of a rig once more, so that a figure behind a prop can reach over it. It goes on a child of
/// the rig's object, at a depth in front of the prop, and draws only while the prop is shown.
class RigFront final : public Drawable {
 public:
  RigFront(Rig& rig, float least_bone_depth, Object& prop) : _rig(rig), _prop(prop), _least_depth(least_bone_depth) {}

  void Draw(Canvas& canvas) override {
    if (_rig && _prop && _prop->ActiveInHierarchy()) _rig->DrawFrom(canvas, _least_depth);
  }

 private:
  Handle<Rig> _rig;
  Handle<Object> _prop;
  float _least_depth;
};

/// Draws the deepest bones of a rig, those that the rig leaves out, at the depth of its own object: a cut-scene's props
/// that stand in the room, behind the room's own things.
class RigBack final : public Drawable {
 public:
  RigBack(Rig& rig, float below) : _rig(rig), _below(below) {}

  void Draw(Canvas& canvas) override {
    if (_rig) _rig->DrawFrom(canvas, -INFINITY, _below);
  }

 private:
  Handle<Rig> _rig;
  float _below;
};

}  // namespace engine
