/*
 * Turns a rig's file, and the clip files that it includes, into one RigData that is shared from
 * then on. Read starts with what others refer to: bones, then limbs, the face, clips, zones and
 * props, and at last the state table, which is given the clips' names. A starred name passes
 * through ReadBone or ReadLimb once for each side. Load keeps each result by name, so a rig that
 * loaded is not read again.
 */
#include "engine/animation/rig_data.h"

#include <algorithm>

#include "engine/animation/key_reader.h"
#include "engine/resources/data_node.h"

namespace engine {
namespace {

/// What is written once with a star in its name is made twice: as written on the right, and mirrored on the left.
struct Side {
  char letter;
  Vec2 sign;

  std::string Name(std::string text) const {
    std::replace(text.begin(), text.end(), '*', letter);
    return text;
  }
};

// The right side comes first, and ReadBone counts on it: the twin of a left bone is the one just
// before it.
std::vector<Side> SidesOf(const std::string& name) {
  if (name.ends_with('*')) return {{'R', {1, 1}}, {'L', {-1, 1}}};
  return {{'R', {1, 1}}};
}

// Sees only the bones added so far, so while bones are being read, a parent or a needed bone must
// come before the bone that names it.
int BoneAt(const Skeleton& skeleton, const DataNode& where, const std::string& name) {
  const auto bone = skeleton.Find(name);
  if (!bone) where.Fail("there is no bone \"" + name + "\" above this");
  return *bone;
}

// The sign mirrors the offset in x alone: an "at" of (30, -10) becomes (-30, -10) on the left.
// Without "on" it is a point of the canvas.
Place ReadPlace(const Skeleton& skeleton, const DataNode& node, const Side& side = {'R', {1, 1}}) {
  const int anchor = node["on"] ? BoneAt(skeleton, node["on"], side.Name(node["on"].Text())) : kCanvas;
  return {anchor, node["at"].Pair(Vec2(0)) * side.sign};
}

void ReadBone(Skeleton& skeleton, const std::string& name, const DataNode& node, const Side& side) {
  node.AllowOnly({"on", "at", "turn", "depth", "art", "shows", "needs", "level", "hidden", "symmetric"});
  Bone bone;
  bone.name = side.Name(name);
  for (const DataNode& art : node["art"].IsText() ? std::vector{node["art"]} : node["art"].Items()) {
    bone.art.push_back(side.Name(art.Text()));
  }
  if (node["needs"]) bone.needs = BoneAt(skeleton, node["needs"], side.Name(node["needs"].Text()));
  bone.flipped = side.letter == 'L' && node["symmetric"].Flag(true);
  bone.level = node["level"].Flag(false);
  const int index = skeleton.Add(std::move(bone), ReadPlace(skeleton, node, side));
  // Add makes each bone its own mirror, and the swap pairs them: right bone 4 and left bone 5 hold
  // 4 and 5 before it, 5 and 4 after.
  if (side.letter == 'L') std::swap(skeleton.bones[index].mirror, skeleton.bones[index - 1].mirror);

  BonePose& rest = skeleton.rest.bones[index];
  rest.choice = node["shows"].Text("");
  rest[Channel::Turn] = node["turn"].Number(0) * side.sign.x;
  rest[Channel::Depth] = node["depth"].Number(0);
  rest[Channel::Shown] = node["hidden"].Flag(false) ? 0 : 1;
}

// Finds the limb from its end upwards, by the places in which the bones hang at rest. A lower bone
// at (0, -120) from the upper one gives an upper length of 120; the x of such an offset is not
// counted.
void ReadLimb(Skeleton& skeleton, const std::string& name, const DataNode& node, const Side& side) {
  node.AllowOnly({"on", "at", "tip", "bend", "give", "bow", "forward"});
  const auto joint = [&](int bone) {
    const Place& place = skeleton.rest.bones[bone].places.front();
    if (place.anchor == kCanvas || place.offset.y >= 0) node.Fail("a limb is three bones that hang one from another");
    return place;
  };
  Limb limb;
  limb.end = BoneAt(skeleton, node, side.Name(name));
  limb.lower = joint(limb.end).anchor;
  limb.upper = joint(limb.lower).anchor;
  limb.upper_length = -joint(limb.lower).offset.y;
  limb.lower_length = -joint(limb.end).offset.y;
  limb.tip = node["tip"].Number(0);
  limb.bend = glm::normalize(node["bend"].Pair()) * side.sign;
  limb.give = node["give"].Number(1);
  limb.bow = node["bow"].Number(0);
  limb.forward = node["forward"].Number(0);
  skeleton.limbs.push_back(limb);
  // Until here the end's place told which bone it hangs from and how far; from now on it is the
  // point to reach for. This has to come after the lengths, as joint() reads the old place.
  skeleton.rest.bones[limb.end].places = {ReadPlace(skeleton, node, side)};
}

Rig::Look ReadLook(const DataNode& node) {
  Rig::Look look;
  for (const auto& [slot, value] : node.Members()) look[slot] = value.Text();
  return look;
}

void ReadFace(RigData& rig, const DataNode& file) {
  if (const DataNode blink = file["blink"]) {
    blink.AllowOnly({"bones", "open", "shut"});
    for (const DataNode& bone : blink["bones"].Items())
      rig.blink.bones.push_back(BoneAt(rig.skeleton, bone, bone.Text()));
    for (const DataNode& choice : blink["open"].Items()) rig.blink.open.push_back(choice.Text());
    rig.blink.shut = blink["shut"].Text();
  }
  if (const DataNode mouth = file["mouth"]) {
    mouth.AllowOnly({"bone", "levels"});
    rig.mouth.bone = BoneAt(rig.skeleton, mouth["bone"], mouth["bone"].Text());
    for (const auto& [shape, level] : mouth["levels"].Members()) rig.mouth.shapes.emplace_back(shape, level.Number());
  }
}

void ReadClips(RigData& rig, const DataNode& file) {
  KeyReader reader(rig, rig.skeleton, rig.poses);
  reader.ReadPoses(file["poses"]);
  for (const auto& [name, node] : file["clips"].Members()) {
    // Included files and the rig's own share one set of names, so a rig cannot replace an included
    // clip by writing another of that name.
    if (rig.clips.contains(name)) node.Fail("another clip has this name");
    rig.clips[name] = std::make_shared<Clip>(reader.ReadForAnimator(name, node));
  }
}

void ReadAttachments(RigData& rig, const DataNode& file) {
  for (const auto& [name, node] : file["zones"].Members()) {
    node.AllowOnly({"on", "at", "size"});
    rig.zones.push_back({name, ReadPlace(rig.skeleton, node), node["size"].Pair()});
  }
  for (const auto& [name, node] : file["props"].Members()) {
    node.AllowOnly({"bone", "rig", "pose"});
    rig.props.push_back({name, BoneAt(rig.skeleton, node["bone"], node["bone"].Text()), node["rig"].Text(""),
                         KeyReader(rig, rig.skeleton, rig.poses).ReadStill(node["pose"])});
  }
}

}  // namespace

std::shared_ptr<const RigData> RigData::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const RigData>> loaded;
  // If Read throws, the entry stays null, and the next call for that name tries again.
  auto& rig = loaded[name];
  if (!rig) rig = Read(DataNode::Load("rigs/" + name + ".json"));
  return rig;
}

std::shared_ptr<const RigData> RigData::Read(const DataNode& file) {
  file.AllowOnly({"bones", "limbs", "depths", "slots", "looks", "zones", "props", "blink", "mouth", "breathing",
                  "include", "poses", "clips", "animator"});
  auto rig = std::make_shared<RigData>();
  for (const auto& [name, node] : file["bones"].Members()) {
    for (const Side& side : SidesOf(name)) ReadBone(rig->skeleton, name, node, side);
  }
  if (rig->skeleton.bones.empty()) file["bones"].Fail("a rig needs a root bone");
  // The first bone has none above it to hang from, so its place is a point of the canvas.
  rig->origin = rig->skeleton.rest.bones.front().places.front().offset;
  for (const auto& [name, node] : file["limbs"].Members()) {
    for (const Side& side : SidesOf(name)) ReadLimb(rig->skeleton, name, node, side);
  }
  for (const auto& [name, depth] : file["depths"].Members()) rig->depths[name] = depth.Number();
  rig->slots = ReadLook(file["slots"]);
  for (const auto& [name, look] : file["looks"].Members()) rig->looks[name] = ReadLook(look);
  ReadFace(*rig, file);

  for (const DataNode& name : file["include"].Items()) {
    const DataNode clips = DataNode::Load("clips/" + name.Text() + ".json");
    clips.AllowOnly({"poses", "clips"});
    ReadClips(*rig, clips);
  }
  ReadClips(*rig, file);
  if (file["breathing"]) rig->breathing = KeyReader(*rig, rig->skeleton, rig->poses).Read("", file["breathing"]);
  ReadAttachments(*rig, file);

  // The table is given the included clips' names too, so this waits for the last ReadClips.
  // Breathing and the props' holding clips are kept outside rig->clips and are not among them.
  std::vector<std::string> states;
  for (const auto& [name, clip] : rig->clips) states.push_back(name);
  rig->states = StateTable::Read(file["animator"], states);
  return rig;
}

}  // namespace engine
