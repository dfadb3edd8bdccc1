#pragma once

#include "engine/ui/panel.h"
#include "ui/navigation/ui_navigation_controller.h"

namespace tollimo {

/// The base of the logic of a panel that a UINavigationController pushes. It goes on the panel's own object.
class UIPanelController : public engine::Component {
 public:
  engine::Handle<UINavigationController> navigationController;
  engine::Handle<engine::Panel> panel;

  /// With whatever the pusher passed, which may be nothing.
  virtual void OnPanelPushed(const std::any& /*payload*/) {}
  void PopPanel() { navigationController->PopPanel(); }

 protected:
  UIPanelController() = default;
  virtual void OnAwake() {}

 private:
  void OnCreate() final {
    panel = object().Get<engine::Panel>();
    OnAwake();
  }
};

}  // namespace tollimo
