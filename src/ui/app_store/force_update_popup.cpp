/*
 * Fills and shows the notice of a new version, and leads to the store through
 * Etcetera::ShowRateUs. Both buttons end in CloseButtonTapped, which hides UITollimo along with
 * the popup.
 */
#include "ui/app_store/force_update_popup.h"

#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "framework/device/etcetera.h"
#include "profile/player_profile.h"
#include "services/pictures/image_downloader.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {

void ForceUpdatePopup::OnCreate() {
  OkButton->OnClick.Add(this, &ForceUpdatePopup::OkButtonTapped);
  CloseButton->OnClick.Add(this, &ForceUpdatePopup::CloseButtonTapped);
}

void ForceUpdatePopup::Show(const std::string& buttonText, std::string descText, const std::string& imageURL) {
  if (!buttonText.empty()) ButtonLabel->SetText(buttonText);
  // Erasing the backslash moves the n into its place, where the line break overwrites it, so each
  // pair shrinks from two characters to one. The parameter is a copy, so the caller's text stays
  // as it was.
  for (std::size_t at = 0; (at = descText.find("\\n", at)) != std::string::npos;) descText.erase(at, 1)[at] = '\n';
  if (!descText.empty()) DescriptionLabel->SetText(descText);
  SetActive(true);
  // The new version deserves a rating of its own.
  PlayerProfile::SetIsAppRated(false);

  // The popup is already up by now, so a picture that fails to load adds an alert but does not
  // hold back the notice.
  if (imageURL.empty()) return;
  object().Get<ImageDownloader>()->LoadImage(imageURL, [](bool loaded) {
    if (!loaded) Etcetera::ShowAlert("Network Issue", "Network Issue. Cannot load offer.", "Okay");
  });
}

void ForceUpdatePopup::OkButtonTapped() {
  Etcetera::ShowRateUs();
  CloseButtonTapped();
}

void ForceUpdatePopup::CloseButtonTapped() {
  PopupManager::Instance->UITollimo->Hide();
  Hide();
}

}  // namespace tollimo
