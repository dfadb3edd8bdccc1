#include <algorithm>

#include "character/wardrobe_outfit.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "shell/assets/bundle_hand_over.h"

namespace tollimo {
namespace {

/// A mesh fills the part of the first word that its name contains.
constexpr std::pair<const char*, std::string WardRobeOutfit::*> kParts[] = {
    {"pant", &WardRobeOutfit::PantMesh}, {"shoe", &WardRobeOutfit::ShoesMesh},
    {"hair", &WardRobeOutfit::HairMesh}, {"accessories", &WardRobeOutfit::AccessoriesMesh},
    {"top", &WardRobeOutfit::TopMesh},
};

/// The rig finds what a slot wears by name: its art name, the mesh, and the material if there is one.
void NameCutOuts(const WardRobeOutfit& outfit, const std::shared_ptr<engine::Material>& material) {
  for (const auto& part : outfit.ModelAssetGameobject->GetAllInChildren<engine::SkinnedMesh>()) {
    const engine::Mesh& mesh = part->shared_mesh;
    if (std::none_of(std::begin(kParts), std::end(kParts),
                     [&](const auto& each) { return outfit.*each.second == mesh.name; }))
      continue;
    for (const auto& [art, texture] : mesh.cut_outs) {
      const std::string name = art + "_" + mesh.name;
      engine::Texture::SetNamed(name, texture);
      if (material)
        engine::Texture::SetNamed(name + "_" + outfit.OutfitMaterial, engine::Tinted(texture, material->tint));
    }
  }
}

}  // namespace

void BundleHandOver::TakeOutfit(Entry entry, WardRobeOutfit& builtIn) {
  const auto model = Take<engine::Model>(entry, builtIn.OutfitModelName);
  if (!model) return;
  auto& outfit = object().AddChild(builtIn.object().name).Add<WardRobeOutfit>();
  outfit.ModelAssetGameobject = engine::PlaceCopy(model, builtIn.OutfitModelName, object());
  outfit.ModelAssetGameobject->Hide();
  outfit.wardRobeId = builtIn.wardRobeId;
  outfit.outfitAnimId = builtIn.outfitAnimId;
  AssignMeshesToOutFit(outfit, builtIn);
  const auto material = entry.Load<engine::Material>(builtIn.OutfitMaterialName);
  if (material) outfit.OutfitMaterial = builtIn.OutfitMaterialName;
  NameCutOuts(outfit, material);
  _registry->DownloadedWardRobeOutfits.emplace_back(outfit);

  // The game holds on to the built-in record, so that is what has to change; but not into half a boy.
  if (!outfit.IsDownloaded() || outfit.TopMesh.empty() || outfit.ShoesMesh.empty()) return;
  for (const auto& [word, part] : kParts) builtIn.*part = outfit.*part;
  builtIn.OutfitMaterial = outfit.OutfitMaterial;
  builtIn.PantMaterial = outfit.PantMaterial;
}

void BundleHandOver::AssignMeshesToOutFit(WardRobeOutfit& outfit, const WardRobeOutfit& builtIn) {
  for (const auto& mesh : outfit.ModelAssetGameobject->GetAllInChildren<engine::SkinnedMesh>()) {
    const std::string& name = mesh->object().name;
    if (std::count(builtIn.MeshNames.begin(), builtIn.MeshNames.end(), name) == 0) continue;
    const auto part = std::find_if(std::begin(kParts), std::end(kParts),
                                   [&](const auto& each) { return name.find(each.first) != name.npos; });
    if (part != std::end(kParts)) outfit.*part->second = mesh->shared_mesh.name;
  }
}

}  // namespace tollimo
