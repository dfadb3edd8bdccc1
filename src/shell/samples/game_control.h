#pragma once

#include "engine/resources/log.h"
#include "ui/parental_gate/parental_gate_control.h"

namespace tollimo {

/// Shows how to put something behind the parental gate. No screen carries it.
class GameControl final : public engine::Component {
 public:
  engine::Handle<ParentalGateControl> parentalGateControl;

  void ShareWithParentalGate() {
    parentalGateControl->Show([self = engine::Handle<GameControl>(this)](bool passed) {
      if (passed && self) self->Share();
    });
  }
  void Share() { engine::Log::Debug("OK - Share() Function call from outside the ParentalGateControl class - OK"); }
};

}  // namespace tollimo
