#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class TextInput;
}

namespace tollimo {

/// Asks for the child's name at the end of the tutorial, and goes on to the permissions popup without waiting for the
/// backend. The name is the player's at once; the backend gets it now or at a later sync.
class NamePopupScript final : public engine::Component {
 public:
  engine::Handle<engine::TextInput> NameInput;

  void OnSubmit();
  static void UpdateName(const std::string& name);

 private:
  void OnCreate() override;
  void OnShow() override;
};

NamePopupScript& BuildNamePopup(engine::Object& parent);

}  // namespace tollimo
