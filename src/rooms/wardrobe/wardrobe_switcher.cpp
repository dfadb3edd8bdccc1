/*
 * Lets the player try outfits on the character by bringing their cards to the middle of a row, and
 * keeps one with the select button. The profile holds the outfit he owns to wearing, while
 * SelectedOutfit is the one being tried. Drags, taps and jumps to a card go through UpdateOutfit,
 * which leaves the profile's choice alone; a selection or a gift changes the profile and then
 * brings the row in line through UpdateUIWithCurrentOutfit. The theme switcher opens over the same
 * screen, and the row and its buttons are hidden meanwhile.
 */
#include "rooms/wardrobe/wardrobe_switcher.h"

#include <algorithm>

#include "character/main_controller.h"
#include "character/suggestions/thought_bubble_handler.h"
#include "content/outfit.h"
#include "engine/ui/button.h"
#include "engine/ui/center_on_child.h"
#include "framework/messaging/message_broker.h"
#include "profile/player_profile.h"
#include "rooms/wardrobe/outfit_button.h"
#include "rooms/wardrobe/theme_switcher.h"
#include "services/facebook/facebook_sdk.h"
#include "shell/game_scene_manager.h"

namespace tollimo {

void WardRobeSwitcher::OnCreate() {
  ChoiceCarousel::OnCreate();
  scrollView->OnDragStarted.Add(this, &WardRobeSwitcher::DragStarted);
  FreeButton->OnClick.Add(this, &WardRobeSwitcher::FreeGiftButtonTapped);
  FreeButton->Hide();
  ThemeSwitcherButton->OnClick.Add(this, &WardRobeSwitcher::HandleThemeSwitcherOpened);
  ThemeStore->OnSwitcherClosed.Add(this, &WardRobeSwitcher::HandleSwitcherClosed);
  // This message can carry the outfit's id in its parameters; the one below carries nothing, so
  // its handler looks the gift up.
  MessageBroker::Subscribe(Messages::FacebookConnectSuccess, this, &WardRobeSwitcher::HandleGiftGranted);
  MessageBroker::Subscribe(Messages::AppFacebookConnected, this, &WardRobeSwitcher::HandleFacebookConnected);
}

void WardRobeSwitcher::OnShow() {
  ThoughtBubbleHandler::instance->StopSuggestions();
  SelectedOutfit = PlayerProfile::CurrentPlayerOutfit();
  // The last hiding may have come while the theme switcher was open, and OnHide closes that
  // without bringing these controls back.
  ShowControls(true);
  if (OutfitButtonLists.empty()) {
    AllOutfits = WardRobeManager::AllOutfits();
    PopulateOutfits();
  } else {
    UpdateAllItems();
  }
  UpdateUIWithCurrentOutfit();
}

void WardRobeSwitcher::OnHide() {
  // Without him the whole scene is going.
  if (!MainController::instance) return;
  // The tabs and the home button work while the switcher is open, and the next showing begins with the carousel.
  ThemeStore->Hide();
  ThoughtBubbleHandler::instance->ReStartSuggestions();
  UpdateStoreAvatar(PlayerProfile::CurrentPlayerOutfit());
}

void WardRobeSwitcher::OnFrame() {
  const auto centred = CenterOn->CenteredObject();
  // Compares addresses, so the read-ahead is chosen again when another card reaches the middle and
  // not in each frame.
  if (centred.Get() == _expectedBeside) return;
  _expectedBeside = centred.Get();
  if (GameSceneManager::Instance) GameSceneManager::Instance->ExpectNextRooms();
}

std::vector<std::shared_ptr<engine::Texture>> WardRobeSwitcher::PicturesNext() const {
  std::vector<std::shared_ptr<engine::Texture>> pictures;
  const auto centred = CenterOn->CenteredObject();
  const auto at = std::find(OutfitButtonLists.begin(), OutfitButtonLists.end(), centred);
  if (!MainController::instance || at == OutfitButtonLists.end()) return pictures;
  const auto middle = at - OutfitButtonLists.begin();
  // The middle one's first: a tap on a card beside it brings that card to the middle in the frame that puts its outfit
  // on him, before his pictures of it are drawn, and they would be let go then. The next after it, which the row's
  // order leads to.
  for (const auto near : {middle, middle + 1, middle - 1}) {
    // The indexes are signed, so the ends of the row need no special case: with five cards and the
    // first in the middle, 0 and 1 are used and -1 is skipped.
    if (near < 0 || near >= std::ssize(OutfitButtonLists)) continue;
    const auto card = OutfitButtonLists[near]->Get<OutfitButton>();
    if (!card || !card->ButtonOutfit()) continue;
    const auto outfit = card->ButtonOutfit()->WardRobeOutfit();
    if (!outfit) continue;
    for (auto& picture : MainController::instance->PicturesWearing(*outfit)) pictures.push_back(std::move(picture));
  }
  return pictures;
}

void WardRobeSwitcher::PopulateOutfits() {
  for (const auto& outfit : AllOutfits) {
    engine::Object& card = engine::Scene::Instantiate(OutfitButtonTemplate, grid->object());
    card.Get<OutfitButton>()->SetButtonOutfit(outfit);
    card.Get<engine::Button>()->OnClick.Add(this, &WardRobeSwitcher::OutfitSelected);
    // Kept in the order of the row, since PicturesNext finds the neighbours by index.
    OutfitButtonLists.emplace_back(card);
  }
  // Must come before UpdateUIWithCurrentOutfit, which compares a card's position with the scroll
  // offset.
  grid->Reposition();
}

void WardRobeSwitcher::UpdateAllItems() {
  for (const auto& outfit : AllOutfits) UpdateItem(outfit->Id());
  Rewind();
}

void WardRobeSwitcher::UpdateItem(const std::string& itemId) {
  if (const auto card = CardOf(OutfitButtonLists, itemId)) card->Get<OutfitButton>()->UpdateUI();
}

void WardRobeSwitcher::UpdateUIWithCurrentOutfit() {
  // Clears the ticks first, or the card of the outfit worn before would keep its own beside the
  // new one.
  ResetOutfitButtons();
  const auto worn = PlayerProfile::CurrentPlayerOutfit();
  if (!worn) return;
  UpdateItem(worn->Id());
  // A gift can dress him while another card is in the middle, and the select button must speak of that card.
  SelectedOutfit = worn;
  const auto card = CardOf(OutfitButtonLists, worn->Id());
  // The right card may be in the middle while the row is still off its resting place: a card at x
  // 256 is at rest when the offset is -256.
  if (card && (card != CenterOn->CenteredObject() || scrollView->Offset() != -card->position.x))
    CenterOn->CenterOn(*card);
  PopulateOutfitDetails(worn);
}

void WardRobeSwitcher::ResetOutfitButtons() {
  for (const auto& card : OutfitButtonLists) card->Get<OutfitButton>()->IsSelectedSprite->Hide();
}

void WardRobeSwitcher::PopulateOutfitDetails(const std::shared_ptr<Outfit>& outfit) {
  if (!outfit) return;
  // The theme switcher's button is in the same place.
  if (!ThemeStore->ActiveSelf()) {
    ShowSelectButton(outfit->IsSelected());
    ShowFreeButton(*outfit);
  }
  UpdateStoreAvatar(outfit);
}

void WardRobeSwitcher::ShowFreeButton(const Outfit& outfit) {
  bool free = outfit.CanFBUnlock() && !outfit.IsPurchased();
  // With a login already in place there is nothing left to ask of the player, so the gift is
  // unlocked on the spot and the button stays away.
  if (free && FacebookSDK::Instance().IsLoggedIn()) {
    outfit.UnlockAsGift();
    free = false;
  }
  FreeButton->SetActive(free);
  // Undoes what ShowSelectButton has just done, so this method has to run after it.
  if (free) BuyButton->Hide();
}

void WardRobeSwitcher::UpdateStoreAvatar(const std::shared_ptr<Outfit>& outfit) {
  if (outfit) MainController::instance->ChangeOutfit(outfit->WardRobeOutfit());
}

void WardRobeSwitcher::DragStarted() { MainController::instance->StopOutfitWait(); }

void WardRobeSwitcher::DragFinished() {
  if (const auto card = CenterOn->CenteredObject()) UpdateOutfit(*card);
}

void WardRobeSwitcher::UpdateOutfit(engine::Object& button) {
  const auto card = button.Get<OutfitButton>();
  if (!card || !card->ButtonOutfit()) return;
  SelectedOutfit = card->ButtonOutfit();
  PopulateOutfitDetails(SelectedOutfit);
}

void WardRobeSwitcher::OutfitSelected(engine::Object& button) {
  if (SelectedOutfit && SelectedOutfit->Id() == button.alias) return;
  // Sets SelectedOutfit before the row moves, so a second tap on the same card stops at the check
  // above.
  UpdateOutfit(button);
  CenterOn->CenterOn(button);
}

void WardRobeSwitcher::ScrollToGameElement(const GameElement& ge) {
  // Before the first showing there are no cards, and an unknown id has none, so the call then
  // changes nothing.
  if (const auto card = CardOf(OutfitButtonLists, ge.Id())) OutfitSelected(*card);
}

void WardRobeSwitcher::GoToOutfit(const Outfit& outfit) {
  if (const auto card = CardOf(OutfitButtonLists, outfit.Id())) OutfitSelected(*card);
}

void WardRobeSwitcher::PurchaseButtonTapped() {
  if (!SelectedOutfit || SelectedOutfit->IsSelected()) return;
  MessageBroker::Publish(Messages::StoreCharacterSelected, "AE", SelectedOutfit->Name());
  // Saved before the refresh, which takes the outfit to tick, centre and put on from the profile.
  PlayerProfile::SetCurrentOutfitId(SelectedOutfit->Id());
  UpdateUIWithCurrentOutfit();
}

void WardRobeSwitcher::HandleGiftGranted(const JsonObject& parameters) {
  if (!IsLive()) return;
  // Without a string id the worn outfit stays as it is, and the refresh below still runs.
  if (const Json id = parameters["oid"]; id.Is<std::string>()) PlayerProfile::SetCurrentOutfitId(id.ToString());
  UpdateUIWithCurrentOutfit();
}

void WardRobeSwitcher::HandleFacebookConnected() {
  if (!IsLive()) return;
  // The gift is added to the inventory but not put on, so the row goes back to the outfit he
  // wears.
  if (const auto gift = WardRobeManager::OutfitUnlockableWithFB()) PlayerProfile::AddFeatureToInventory(gift->Id());
  UpdateUIWithCurrentOutfit();
}

// Leaves out the select and free buttons, because which of them shows depends on the outfit;
// PopulateOutfitDetails decides that.
void WardRobeSwitcher::ShowControls(bool value) {
  scrollView->SetActive(value);
  CloseButton->SetActive(value);
  ThemeSwitcherButton->SetActive(value);
}

void WardRobeSwitcher::HandleThemeSwitcherOpened() {
  ShowControls(false);
  BuyButton->Hide();
  FreeButton->Hide();
  ThemeStore->Show();
}

void WardRobeSwitcher::HandleSwitcherClosed() {
  // Hidden first, since PopulateOutfitDetails leaves the select and free buttons alone for as long
  // as the switcher is active.
  ThemeStore->Hide();
  ShowControls(true);
  // The row may have been hidden on its way to this card.
  if (const auto card = CenterOn->CenteredObject()) CenterOn->CenterOn(*card);
  PopulateOutfitDetails(SelectedOutfit);
}

}  // namespace tollimo
