/*
 * Runs a short picture story and hands one yes or no to a callback. Showing empties the battery,
 * darkens the television and starts the filling; the end of the filling lights the television and
 * then brings in the play icon and the title. Both buttons lead to Answer, which calls back first
 * and closes afterwards.
 */
#include "ui/video_popup/custom_video_popup.h"

#include "engine/tween/tweeners.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "profile/player_profile.h"
#include "shell/assets/asset_manager.h"

namespace tollimo {

using engine::Color;

void CustomVideoPopup::OnCreate() {
  CloseButton->OnClick.Add(this, &CustomVideoPopup::OnNegativeButtonTap);
  PlayButton->OnClick.Add(this, &CustomVideoPopup::OnPositiveButtonTap);
  BatterySlider->Get<engine::TweenSlider>()->OnFinished.Add(this, &CustomVideoPopup::myOnFinish);
}

void CustomVideoPopup::OnShow() {
  if (PlayerProfile::HasGoldenBattery()) ChangeToGoldenBar();
  PlayIcon->Hide();
  BatterySlider->Get<engine::Slider>()->SetValue(0);
  // As a tween of no length, which also ends a lighting-up that the last showing left half done.
  engine::BeginTween<engine::TweenColor>(TVSprite->object(), 0, Color::Hex(0x000000, 0.5f));
  ShowBatteryFilling();
}

void CustomVideoPopup::Show(const std::string& titleText, const std::string&, bool isShortCircuit, Callback callback) {
  m_CloseOnTap = true;
  m_Callback = std::move(callback);
  title->SetText(titleText);
  // Stays away until ShowPlayIcon brings it in together with the icon.
  title->Hide();
  // Comes last, because it answers at once and needs the callback and the closing flag in place.
  if (isShortCircuit) OnPositiveButtonTap();
}

void CustomVideoPopup::ChangeToGoldenBar() {
  if (BarSprite) ShowFrom(&AssetManager::InstrumentAtlas, *BarSprite, "Energy icon_Gold filler strip");
}

void CustomVideoPopup::ShowBatteryFilling() {
  const auto filling = BatterySlider->Get<engine::TweenSlider>();
  filling->from = 0;
  filling->to = 1;
  filling->Restart();
}

void CustomVideoPopup::myOnFinish() {
  engine::BeginTween<engine::TweenColor>(TVSprite->object(), 0.3f, Color::Hex(0xFFFFFF));
  // A filling restarted within the half second would otherwise leave two calls pending.
  CancelInvoke("ShowPlayIcon");
  Invoke("ShowPlayIcon", 0.5f, &CustomVideoPopup::ShowPlayIcon);
}

void CustomVideoPopup::ShowPlayIcon() {
  PlayIcon->Show();
  title->Show();
}

void CustomVideoPopup::Answer(bool play) {
  // A copy, since it may show the popup again with another.
  if (const Callback callback = m_Callback) callback(play);
  if (m_CloseOnTap) ClosePopup();
}

}  // namespace tollimo
