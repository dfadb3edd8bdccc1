/*
 * Refreshes the countdown when shown and then on each frame until it reaches zero, when it ends
 * the offer's record and calls RanOut.
 */
#include "ui/special_offer/offer_screen.h"

#include "content/special_offer.h"
#include "engine/render/label.h"
#include "engine/ui/button.h"
#include "ui/counters/countdown.h"
#include "ui/special_offer/offer_expiry.h"

namespace tollimo {

void OfferScreen::OnCreate() { CloseButton->OnClick.Add(this, &OfferScreen::CloseButtonTapped); }

void OfferScreen::OnShow() {
  Countdown->SetActive(_offer && offer_expiry::IsRecorded(_offer->Id()));
  ShowTimeLeft();
}

void OfferScreen::OnFrame() {
  if (showTimerCountdown) ShowTimeLeft();
}

void OfferScreen::ShowTimeLeft() {
  const auto left = _offer ? offer_expiry::SecondsLeft(_offer->Id()) : std::nullopt;
  // Without an offer or a readable record, label and flag stay as they were.
  if (!left) return;
  TimerLabel->SetText(CountdownText(*left));
  showTimerCountdown = *left > 0;
  if (showTimerCountdown) return;
  // The flag is already false here, so OnFrame does not end the offer again.
  offer_expiry::End(_offer->Id());
  RanOut();
}

}  // namespace tollimo
