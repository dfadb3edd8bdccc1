#include "rooms/travel/travel_popup_script.h"

#include <algorithm>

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

}  // namespace

void TravelPopupScript::OnStart() {
  CloseButton->OnClick.Add(this, &TravelPopupScript::CloseButtonTapped);
  scrollView->OnClipMove.Add(this, &TravelPopupScript::HandleFirstClipMove);
}

void TravelPopupScript::OnShow() {
  SelectedLocation = nullptr;
  Invoke("LoadTable", kLoadDelay, &TravelPopupScript::LoadTable);
}

void TravelPopupScript::HandleFirstClipMove() {
  scrollView->OnClipMove.Remove(this);
  FitGrid();
}

void TravelPopupScript::FitGrid() {
  grid->cell_size.x = scrollView->Window().Size().x;
  grid->object().position.x = scrollView->Window().Centre().x;
  grid->Reposition();
  scrollView->ResetPosition();
}

void TravelPopupScript::LoadTable() {
  CancelInvoke("LoadTable");
  FitGrid();
  TravelLocationList = TravelLocationManager::AllTravelLocations();
  for (std::size_t i = 0; i < TravelLocationItemsList.size(); ++i) {
    // A synced catalogue can be shorter than the one that the rows were made for.
    const bool listed = i < TravelLocationList.size();
    TravelLocationItemsList[i]->SetActive(listed);
    if (listed) TravelLocationItemsList[i]->SetLocation(TravelLocationList[i]);
  }
  StopRoutine("AddMissingRows");
  StartRoutine("AddMissingRows", AddMissingRows());
}

// A synced catalogue may list thousands of places, more rows than one frame can build.
engine::Routine TravelPopupScript::AddMissingRows() {
  constexpr std::size_t kRowsAFrame = 400;
  for (bool first = true;; first = false) {
    const std::size_t end = std::min(TravelLocationList.size(), TravelLocationItemsList.size() + kRowsAFrame);
    while (TravelLocationItemsList.size() < end) AddRow(TravelLocationList[TravelLocationItemsList.size()]);
    grid->Reposition();
    if (first) scrollView->ResetPosition();
    if (TravelLocationItemsList.size() >= TravelLocationList.size()) co_return;
    co_await engine::NextFrame();
  }
}

void TravelPopupScript::AddRow(const std::shared_ptr<TravelLocation>& location) {
  engine::Object& row = engine::Scene::Instantiate(travelLocationTemplate, grid->object());
  row.Get<engine::Widget>()->size = glm::trunc(grid->cell_size - engine::Vec2(0, kRowGap));
  row.Get<engine::Button>()->OnClick.Add(this, &TravelPopupScript::LocationSelected);
  TravelLocationItemsList.push_back(row.Get<TravelLocationItemScript>());
  TravelLocationItemsList.back()->SetLocation(location);
}

void TravelPopupScript::UseItem(const std::string& locationId) {
  if (const auto location = TravelLocationManager::GetTravelLocation(locationId)) TravelTo(location);
}

void TravelPopupScript::LocationSelected(engine::Object& row) {
  SelectedLocation = row.Get<TravelLocationItemScript>()->Location();
  if (!SelectedLocation || PayAndTravel()) return;
  PopupManager::Instance->ShowPurchasePopup(
      SelectedLocation->CurrencyTypeStr() == GameElementCurrencyType::Ladoo, SelectedLocation->CurrencyValue(),
      [self = engine::Handle<TravelPopupScript>(this)](bool tapped, PurchaseStatus status) {
        if (self) self->OnInappPurchased(tapped, status);
      });
}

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
  InAppPurchaseCallback(didTapPurchase ? status : PurchaseStatus::Cancelled);
}

void TravelPopupScript::InAppPurchaseCallback(PurchaseStatus status) {
  PopupManager::Instance->HideLoading();
  if (status == PurchaseStatus::Failure) PopupManager::Instance->ShowMessage(GameMessages::PURCHASE_FAILED_MESSAGE());
  if (status == PurchaseStatus::Success && SelectedLocation) PayAndTravel();
}

}  // namespace tollimo
