/*
 * Lists the places to travel to with a handful of rows that are used again and again. Opening the
 * popup schedules LoadTable, which fits the grid, fetches the places and makes the rows that are
 * lacking. From then on ShowRowsInView runs in each late frame, but moves rows and hands them
 * places only when the first place changes. A tapped place is kept in SelectedLocation:
 * PayAndTravel charges its fare and goes there, or else the purchase popup opens, and its answer
 * leads to a second try.
 */
#include "rooms/travel/travel_popup_script.h"

#include <algorithm>
#include <cmath>

#include "content/travel_location.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/text/game_messages.h"
#include "rooms/travel/travel_location_item_script.h"
#include "shell/game_scene_manager.h"
#include "ui/popup_manager/popup_manager.h"

namespace tollimo {
namespace {

constexpr float kLoadDelay = 0.2f;
constexpr float kRowGap = 10;
// Four in the window, and one more at each end while it scrolls.
constexpr std::size_t kRowsInView = 4, kRowsMade = kRowsInView + 2;

}  // namespace

void TravelPopupScript::OnStart() {
  CloseButton->OnClick.Add(this, &TravelPopupScript::CloseButtonTapped);
  scrollView->OnClipMove.Add(this, &TravelPopupScript::HandleFirstClipMove);
}

void TravelPopupScript::OnShow() {
  SelectedLocation = nullptr;
  Invoke("LoadTable", kLoadDelay, &TravelPopupScript::LoadTable);
}

void TravelPopupScript::OnHide() {
  // What its rows would open is no longer expected.
  if (GameSceneManager::Instance) GameSceneManager::Instance->ExpectNextRooms();
}

std::vector<std::shared_ptr<TravelLocation>> TravelPopupScript::PlacesInView() const {
  // No row has been placed since the last reset, or the list is empty.
  if (!_firstShown) return {};
  const std::size_t first = std::min(*_firstShown, TravelLocationList.size());
  // Of nine places with 3 as the first, these are places 3 to 6, counted from 0.
  const std::size_t end = std::min(first + kRowsInView, TravelLocationList.size());
  return {TravelLocationList.begin() + static_cast<std::ptrdiff_t>(first),
          TravelLocationList.begin() + static_cast<std::ptrdiff_t>(end)};
}

void TravelPopupScript::HandleFirstClipMove() {
  // It listens for one move only: FitGrid resets the scroll position, so at every later move it
  // would throw the list back to its start.
  scrollView->OnClipMove.Remove(this);
  FitGrid();
}

void TravelPopupScript::FitGrid() {
  grid->cell_size.x = scrollView->Window().Size().x;
  grid->object().position.x = scrollView->Window().Centre().x;
  grid->Reposition();
  scrollView->ResetPosition();
  // An empty value equals no index, so the next ShowRowsInView places the rows even if the first
  // place is the same as before.
  _firstShown = std::nullopt;
}

void TravelPopupScript::LoadTable() {
  CancelInvoke("LoadTable");
  FitGrid();
  TravelLocationList = TravelLocationManager::AllTravelLocations();
  // A synced catalogue may list thousands of places: rows are made for those in view only, and show whichever
  // places are in view as the list scrolls.
  const std::size_t rows = std::min(TravelLocationList.size(), kRowsMade);
  while (TravelLocationItemsList.size() < rows) AddRow();
  // A list shorter than the last one leaves rows over: with three places and six rows, the last
  // three are hidden.
  for (std::size_t i = 0; i < TravelLocationItemsList.size(); ++i) TravelLocationItemsList[i]->SetActive(i < rows);
  // The grid is told of all the places, not just of the few rows that exist.
  grid->cells_in_all = static_cast<int>(TravelLocationList.size());
  grid->Reposition();
  scrollView->ResetPosition();
  _firstShown = std::nullopt;
  ShowRowsInView();
}

void TravelPopupScript::OnLateFrame() { ShowRowsInView(); }

void TravelPopupScript::ShowRowsInView() {
  const std::size_t rows = std::min(TravelLocationList.size(), TravelLocationItemsList.size());
  if (rows == 0) return;
  const float cell = grid->cell_size.y;
  const float top = grid->Bounds().max.y;
  // The place whose row begins at or above the window's top edge.
  const float above = (grid->object().position.y + top - scrollView->Window().max.y) / cell;
  // With cells 170 high, twenty places and six rows, a list scrolled up by 400 gives 400 / 170 =
  // 2.35, so place 2 comes first and the rows hold places 2 to 7. The upper limit, here 14, keeps
  // the last row within the list, and the lower one catches a pull beyond the top.
  const auto first =
      static_cast<std::size_t>(std::clamp(std::floor(above), 0.f, float(TravelLocationList.size() - rows)));
  if (first == _firstShown) return;
  _firstShown = first;
  for (std::size_t i = 0; i < rows; ++i) {
    const std::size_t place = first + i;
    TravelLocationItemScript& row = *TravelLocationItemsList[i];
    // A row lies where its place belongs in the whole list: with cells of 170, the middle of place
    // 2 is 170 * 2.5 = 425 below the top.
    row.object().position.y = top - cell * (static_cast<float>(place) + 0.5f);
    if (row.Location() != TravelLocationList[place]) row.SetLocation(TravelLocationList[place]);
  }
  if (GameSceneManager::Instance) GameSceneManager::Instance->ExpectNextRooms();
}

void TravelPopupScript::AddRow() {
  engine::Object& row = engine::Scene::Instantiate(travelLocationTemplate, grid->object());
  // The width was set by FitGrid, which has to run before any row is made. A cell of 430 by 170
  // gives a row of 430 by 160.
  row.Get<engine::Widget>()->size = glm::trunc(grid->cell_size - engine::Vec2(0, kRowGap));
  row.Get<engine::Button>()->OnClick.Add(this, &TravelPopupScript::LocationSelected);
  TravelLocationItemsList.push_back(row.Get<TravelLocationItemScript>());
}

void TravelPopupScript::UseItem(const std::string& locationId) {
  if (const auto location = TravelLocationManager::GetTravelLocation(locationId)) TravelTo(location);
}

void TravelPopupScript::LocationSelected(engine::Object& row) {
  SelectedLocation = row.Get<TravelLocationItemScript>()->Location();
  if (!SelectedLocation || PayAndTravel()) return;
  // The answer may come when this popup no longer exists, so the callback keeps a handle and
  // checks it.
  PopupManager::Instance->ShowPurchasePopup(
      SelectedLocation->CurrencyTypeStr() == GameElementCurrencyType::Ladoo, SelectedLocation->CurrencyValue(),
      [self = engine::Handle<TravelPopupScript>(this)](bool tapped, PurchaseStatus status) {
        if (self) self->OnInappPurchased(tapped, status);
      });
}

// Both callers make sure first that a place is selected.
bool TravelPopupScript::PayAndTravel() {
  if (!SelectedLocation->CanPurchase()) return false;
  purse::Pay(SelectedLocation->CurrencyTypeStr(), SelectedLocation->CurrencyValue());
  TravelTo(SelectedLocation);
  return true;
}

void TravelPopupScript::TravelTo(const std::shared_ptr<TravelLocation>& location) {
  GameSceneManager::Instance->GoToTravelLocation(location);
  Hide();
}

void TravelPopupScript::OnInappPurchased(bool didTapPurchase, PurchaseStatus status) {
  // Without a tap the answer counts as cancelled, whatever the status says, and brings neither a
  // message nor a trip.
  InAppPurchaseCallback(didTapPurchase ? status : PurchaseStatus::Cancelled);
}

void TravelPopupScript::InAppPurchaseCallback(PurchaseStatus status) {
  PopupManager::Instance->HideLoading();
  if (status == PurchaseStatus::Failure) PopupManager::Instance->ShowMessage(GameMessages::PURCHASE_FAILED_MESSAGE());
  // OnShow may have cleared the selection while the purchase was under way. PayAndTravel checks
  // once more that the fare can be paid.
  if (status == PurchaseStatus::Success && SelectedLocation) PayAndTravel();
}

}  // namespace tollimo
