#pragma once

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tollimo {

/// Tells the parent why the game is about to ask for permissions, and then has it ask. The answer is kept in
/// PlayerProfile::ShowNotificationPopup, where true means declined.
class NotificationPopupScript final : public engine::Component {
 public:
  engine::Handle<engine::Button> OkButton, NoButton;
  /// The showing that ends the first run is open.
  bool IsFirstTime = false;
  engine::Handle<engine::Label> NotificationLabel;

  void Show(bool isNew);
  void OKButtonTapped() { Answer(true); }
  void NoButtonTapped() { Answer(false); }

  /// What follows an answer. A device that grants permissions at installation goes straight to this.
  static void GoOn(bool isNew, bool accepted);

 private:
  void OnStart() override;
  void OnPause() override;
  void Answer(bool accepted);
};

/// As "NotificationPopup".
NotificationPopupScript& BuildNotificationPopup(engine::Object& parent);

}  // namespace tollimo
