#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/purchase_status.h"
#include "engine/scene/scene.h"

namespace engine {
class Button;
class Grid;
class ScrollView;
}  // namespace engine

namespace tollimo {

class TravelLocation;
class TravelLocationItemScript;

/// The list of far-away places. A tap on one pays its fare and takes Tollimo there.
class TravelPopupScript final : public engine::Component {
 public:
  /// The rows for the places in view, made at the first opening, and reused.
  std::vector<engine::Handle<TravelLocationItemScript>> TravelLocationItemsList;
  engine::Handle<engine::Button> CloseButton;
  engine::Template travelLocationTemplate;
  engine::Handle<engine::ScrollView> scrollView;
  engine::Handle<engine::Grid> grid;
  std::vector<std::shared_ptr<TravelLocation>> TravelLocationList;
  /// The place last tapped, kept for the answer of the purchase popup.
  std::shared_ptr<TravelLocation> SelectedLocation;

  /// Travels for free, also while the popup is hidden. An unknown id does nothing.
  void UseItem(const std::string& locationId);
  void LocationSelected(engine::Object& row);
  void OnInappPurchased(bool didTapPurchase, PurchaseStatus status);
  void InAppPurchaseCallback(PurchaseStatus status);
  void CloseButtonTapped() { Hide(); }
  /// The places whose rows are in view, from the top: a tap on one opens its background over the whole window.
  std::vector<std::shared_ptr<TravelLocation>> PlacesInView() const;

 private:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;

  void OnLateFrame() override;

  void LoadTable();
  void ShowRowsInView();
  void AddRow();
  void FitGrid();
  void HandleFirstClipMove();
  /// False, with nothing changed, when the player has too little.
  bool PayAndTravel();
  void TravelTo(const std::shared_ptr<TravelLocation>& location);

  /// The place in the first row, since the rows were last placed.
  std::optional<std::size_t> _firstShown;
};

/// Hidden, as "TravelPopup".
TravelPopupScript& BuildTravelPopup(engine::Object& parent);

}  // namespace tollimo
