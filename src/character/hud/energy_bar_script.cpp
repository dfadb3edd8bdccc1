/*
 * Keeps the energy slider in step with the profile and the broker's messages. The first value is
 * set at once, later ones are tweened. A golden battery, owned at the start or won by sharing,
 * swaps the sprites.
 */
#include "character/hud/energy_bar_script.h"

#include "engine/render/sprite.h"
#include "engine/tween/tweeners.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

void EnergyBarScript::OnStart() {
  const int maximum = PlayerProfile::MaxEnergy();
  // 30 energy of 120 gives 0.25. A maximum of zero shows an empty bar instead of dividing by it.
  SetSliderValue(maximum > 0 ? static_cast<float>(PlayerProfile::Energy()) / static_cast<float>(maximum) : 0);
  energySlider->OnFinished.Add(this, &EnergyBarScript::AnimationDone);
  MessageBroker::Subscribe(Messages::AppEnergyBarRefresh, this, [this](const JsonObject& change) {
    energySlider->from = energySlider->Value();
    // The amount becomes the slider's target unchanged, so it has to be a share such as 0.5, not
    // energy points.
    energySlider->to = change["amount"].AsFloat();
    energySlider->Restart();
    ShowFX();
  });

  if (PlayerProfile::HasGoldenBattery()) ChangeToGoldenBar();
  MessageBroker::Subscribe(Messages::FacebookShareComplete, this, [this](const JsonObject& share) {
    if (share["REW"].ToString() == "BATTERY") ChangeToGoldenBar();
  });
}

void EnergyBarScript::ChangeToGoldenBar() {
  if (!BarSprite) return;
  ShowFrom(&AssetManager::InstrumentAtlas, *BarSprite, "Energy icon_Gold filler strip");
  ShowFrom(&AssetManager::InstrumentAtlas, *IconSprite, "goldenBolt");
}

void EnergyBarScript::ShowFX() { EnergyFXObject->Show(); }

void EnergyBarScript::SetSliderValue(float value) { energySlider->SetValue(value); }

void EnergyBarScript::AnimationDone() { energySlider->SetEnabled(false); }

}  // namespace tollimo
