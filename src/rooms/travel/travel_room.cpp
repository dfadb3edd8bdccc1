/*
 * Runs the travel room's arrival effect and its close button. Closing leaves the room first, and
 * then either shows an interstitial ad that is ready or calls Refresh on the ads.
 */
#include "rooms/travel/travel_room.h"

#include "engine/ui/button.h"
#include "rooms/room_rules.h"
#include "services/ads/ad_manager.h"

namespace tollimo {

void TravelRoomScene::OnCreate() { CloseButton->OnClick.Add(this, &TravelRoomScene::CloseButtonTapped); }

void TravelRoomScene::OnShow() {
  TravelFX->Show();
  CloseButton->Show();
}

void TravelRoomScene::OnHide() { CloseButton->Hide(); }

void TravelRoomScene::CloseButtonTapped() {
  CloseRoom(*this);
  IAdManager& ads = AdManager::Interstitial();
  if (ads.IsReady()) {
    ads.ShowAd({});
  } else {
    ads.Refresh();
  }
}

}  // namespace tollimo
