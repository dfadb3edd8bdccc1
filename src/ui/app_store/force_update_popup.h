#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace tollimo {

/// Tells of a newer version, and leads to the store. An ImageDownloader on its object shows the announcement's picture.
class ForceUpdatePopup final : public engine::Component {
 public:
  engine::Handle<engine::Label> ButtonLabel, DescriptionLabel;
  engine::Handle<engine::Button> OkButton, CloseButton;

  /// An empty text keeps what was there. A backslash and an n in the description break the line.
  void Show(const std::string& buttonText, std::string descText, const std::string& imageURL = "");
  void OkButtonTapped();
  void CloseButtonTapped();

 private:
  void OnCreate() override;
};

ForceUpdatePopup& BuildForceUpdatePopup(engine::Object& parent);

}  // namespace tollimo
