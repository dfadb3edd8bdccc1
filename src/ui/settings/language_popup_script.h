#pragma once

#include "engine/scene/object.h"

namespace engine {
class Toggle;
}

namespace tollimo {

/// Switches the fixed texts between English and Hinglish. Exactly one of its two toggles is on.
class LanguagePopupScript final : public engine::Component {
 public:
  engine::Handle<engine::Toggle> EnglishButton, HinglishButton;

  void LanguageButtonOnTap();

 private:
  void OnCreate() override;
  void OnShow() override;
  void Tick(bool english);
};

}  // namespace tollimo
