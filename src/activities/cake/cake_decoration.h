#pragma once

#include "activities/cake/birthday_cake.h"
#include "rooms/trays/decorating_strip.h"

namespace tollimo {

/// A strip of trays for one cake, which needs no room: each time it is shown it resets the cake and fills itself.
class CakeDecoration final : public DecoratingStrip {
 public:
  engine::Handle<BirthdayCake> Cake;

 private:
  void OnStart() override { ListenToCake(); }
  void OnShow() override {
    DecoratingStrip::OnShow();
    Cake->ResetCake();
    FillTrays(Decorating::kCake);
  }
};

}  // namespace tollimo
