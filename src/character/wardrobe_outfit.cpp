/*
 * Joins the outfit catalogue to the looks in the rig data and makes one child object for each
 * match, in catalogue order.
 */
#include "character/wardrobe_outfit.h"

#include "character/main_controller.h"
#include "content/outfit.h"
#include "engine/animation/animator.h"
#include "engine/animation/rig_data.h"

namespace tollimo {

void WardRobeOutfit::PlayAnimation(engine::Animator& animator) const {
  // Listening and talking stop before the outfit's number reaches the animator.
  MainController::instance->StopListeningAndTalking();
  animator.SetInteger("Outfit", outfitAnimId);
}

std::vector<engine::Handle<WardRobeOutfit>> BuildWardRobeOutfits(engine::Object& parent) {
  const auto rig = engine::RigData::Load("tollimo");
  std::vector<engine::Handle<WardRobeOutfit>> outfits;
  for (const auto& entry : WardRobeManager::AllOutfits()) {
    const auto found = rig->looks.find("Outfit_" + entry->ShortName());
    // An entry without a look in the rig is skipped, so the result can be shorter than the
    // catalogue.
    if (found == rig->looks.end()) continue;
    // A copy, so that subscripting it cannot change the loaded rig data.
    engine::Rig::Look look = found->second;
    auto& outfit = parent.AddChild(found->first).Add<WardRobeOutfit>();
    outfit.PantMesh = look["pants"];
    outfit.ShoesMesh = look["shoes"];
    outfit.TopMesh = look["top"];
    outfit.AccessoriesMesh = look["accessories"];
    outfit.HairMesh = look["hair"];
    outfit.wardRobeId = outfit.outfitAnimId = entry->Sequence();
    // The short name "Chef" gives "outfit-Chef", "ChefModel", "ChefMaterial" and mesh names such
    // as "Chef_pant".
    outfit.AssetBundleName = "outfit-" + entry->ShortName();
    outfit.OutfitModelName = entry->ShortName() + "Model";
    outfit.OutfitMaterialName = entry->ShortName() + "Material";
    for (const char* part : {"_pant", "_shoe", "_hair", "_accessories", "_top"}) {
      outfit.MeshNames.push_back(entry->ShortName() + part);
    }
    outfits.emplace_back(outfit);
  }
  return outfits;
}

}  // namespace tollimo
