#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/widget.h"

namespace engine {

struct BoneFrame;
class Texture;
struct Pose;
struct RigData;
struct Skeleton;

/// A cut-out figure from assets/rigs/, drawn in canvas units with its feet at its object's position. It breathes and
/// blinks by itself; an Animator or a Timeline poses it. The figure takes one depth; what hangs on it takes from one
/// less to two more.
class Rig final : public Drawable {
 public:
  /// A part of the body that can be touched: a child object that follows a bone, centred on an area of that size.
  struct Zone {
    std::string name;
    Handle<Object> object;
    Vec2 size;
  };
  /// What each slot holds, by the slot's name.
  using Look = std::map<std::string, std::string, std::less<>>;

  /// Rig("tollimo") is assets/rigs/tollimo.json. Throws a DataError for a missing or bad file.
  explicit Rig(const std::string& name);
  explicit Rig(std::shared_ptr<const RigData> data);
  ~Rig() override;

  /// Chooses the pictures of every bone that wears that slot. An empty value draws nothing there.
  void SetSlot(const std::string& slot, std::string value);
  std::string Slot(std::string_view slot) const;
  /// The slots that a named look fills, or null.
  const Look* FindLook(std::string_view look) const;
  /// False, with nothing changed, for an unknown look.
  bool Wear(std::string_view look);
  /// The pictures that the slots of a look, filled so, would draw in place of what they hold now: read before it is
  /// worn, they need not be decoded in the frame that puts it on.
  std::vector<std::shared_ptr<Texture>> PicturesWearing(const Look& look) const;
  /// Lays a look over his clothes, as a costume, until another one or none is put on. What is worn under it may
  /// change meanwhile, and shows again when it comes off.
  void PutOn(const Look* costume);

  /// Holds a bone at a point of the space that clips are written in, whatever they say, until it is let go. It glides
  /// there from where it was, in a tenth of a second or so. Throws for an unknown bone.
  void Pin(std::string_view bone, std::optional<Vec2> at);

  /// A child object that follows a bone. The prop is seen, and held, while that object is active; it starts hidden.
  /// A prop that is a rig itself has its Rig and Animator on that object. Empty for an unknown name.
  Handle<Object> Prop(std::string_view name) const;
  const std::vector<Zone>& Zones() const { return _zones; }

  /// How loud its voice is now, from 0 to 1. At 0 the mouth goes back to what the pose says.
  void SetMouthLevel(float level) { _mouth_level = level; }
  void SetTint(Color tint) { _tint = tint; }

  /// Where a bone is, in the space that clips are written in. Throws for an unknown bone.
  Vec2 BonePosition(std::string_view bone) const;
  /// The sprite that a bone draws now, or nothing. Throws for an unknown bone.
  const std::string& BonePicture(std::string_view bone) const;

  // For the animator and the timeline.
  const RigData& Data() const;
  /// The poses shown next grow out of the present one over that time.
  void Fade(float seconds);
  bool IsFading() const;
  void ShowPose(Pose pose, float elapsed);
  /// With its own skeleton followed by a cut-scene's props.
  void ShowPose(std::shared_ptr<const Skeleton> skeleton, Pose pose, float elapsed);
  const Pose& ShownPose() const;
  const BoneFrame& Frame(int bone) const;
  /// Puts a child object on a point of a bone, or of the canvas for bone -1.
  void Attach(Object& child, int bone, Vec2 offset = Vec2(0)) const;

  /// Bones deeper than this are left to another drawable, which puts them further back in the scene.
  float drawn_from = -INFINITY;

  void Draw(Canvas& canvas) override;
  /// Only the bones of that depth and nearer, and nearer than `below`.
  void DrawFrom(Canvas& canvas, float least_depth, float below = INFINITY) const;

 private:
  struct State;

  void AddLife(Pose& pose, float elapsed);
  void ChoosePictures();
  /// An art's name with its "{key}" filled from the look, then from the slots or the bone's choice.
  std::string FilledIn(std::string name, int bone, const Look* look) const;
  int BoneNamed(std::string_view bone) const;

  std::unique_ptr<State> _state;
  Look _slots;
  const Look* _costume = nullptr;
  struct Pinned {
    Vec2 at, now;
  };
  std::map<int, Pinned> _pins;
  std::vector<Zone> _zones;
  std::vector<Handle<Object>> _props;
  float _mouth_level = 0;
  Color _tint;
};

}  // namespace engine
