#pragma once

#include "rooms/trays/tray_button.h"
#include "rooms/trays/tray_item_type.h"

namespace tollimo {

class Tray;

/// A button of a Tray. A tap publishes its piece, or whether its picture is the right answer.
class TrayItem final : public TrayButton {
 public:
  TrayItemType ItemType = TrayItemType::Birthday;
  /// Of its piece, or of the question that it may answer.
  std::string ItemId;
  engine::Handle<Tray> parent;

  void UpdateUI(engine::Color buttonColor, const std::string& iconImage, float scaleFactor, TrayItemType itype,
                const std::string& id, bool showOverlay, float rotation);
  void HandleItemClicked() override;

 private:
  void Answer();
};

}  // namespace tollimo
