#pragma once

#include "rooms/trays/decorating_strip.h"

namespace tollimo {

/// The trays of the birthday room and of the Christmas room. The room says which to fill it with.
class Decoration final : public DecoratingStrip {
 public:
  /// Also shows it.
  void PopulateTrays(TrayItemType tType) {
    Show();
    FillTrays(tType);
  }

 private:
  void OnStart() override {
    ListenToCake();
    ListenToTree();
  }
};

}  // namespace tollimo
