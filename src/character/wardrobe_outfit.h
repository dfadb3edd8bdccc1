#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace tollimo {

/// How an outfit looks on Tollimo. Its object is named "Outfit_" and the outfit's short name.
///
/// A mesh is the set of cut-outs that one slot of the rig wears, and empty when the outfit lacks that part. A material
/// picks a colouring of it ("Chef" in "Blue" is "Chef_Blue"); the built-in outfits have only one, and name none.
class WardRobeOutfit final : public engine::Component {
 public:
  /// The hidden model of an outfit that came in a bundle.
  engine::Handle<engine::Object> ModelAssetGameobject;
  std::string PantMesh, ShoesMesh, TopMesh, AccessoriesMesh;
  /// The pants and shoes take the second if there is one.
  std::string OutfitMaterial, PantMaterial;
  std::string HairMesh;
  int wardRobeId = 0;
  /// The show-off move that he makes in it.
  int outfitAnimId = 0;
  std::string AssetBundleName, OutfitModelName, OutfitMaterialName;
  /// The meshes of the bundle's model that belong to the outfit.
  std::vector<std::string> MeshNames;

  bool IsDownloaded() const { return !PantMesh.empty(); }
  void PlayAnimation(engine::Animator& animator) const;
};

/// One child of the parent for each outfit of the catalogue that the rig has a look for.
std::vector<engine::Handle<WardRobeOutfit>> BuildWardRobeOutfits(engine::Object& parent);

}  // namespace tollimo
