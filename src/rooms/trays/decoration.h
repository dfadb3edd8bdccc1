#pragma once

#include "rooms/trays/decorating_strip.h"

namespace tollimo {

/// The trays of the birthday room and of the Christmas room. The room says which to fill it with.
class Decoration final : public DecoratingStrip {
 public:
  /// Also shows it. A quiz's kind fills nothing here.
  void PopulateTrays(TrayItemType tType) {
    Show();
    if (tType == TrayItemType::Birthday) FillTrays(Decorating::kCake);
    if (tType == TrayItemType::Christmas) FillTrays(Decorating::kTree);
  }

 private:
  void OnStart() override {
    ListenToCake();
    ListenToTree();
  }
};

}  // namespace tollimo
