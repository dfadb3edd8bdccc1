#pragma once

#include <string>

#include "engine/scene/object.h"

namespace tollimo {

/// Looks after the button of a feature whose content may still be on its way. Until that has come it shows a waiting
/// sign, and offers the button only while there is a network.
class TravelLoader final : public engine::Component {
 public:
  engine::Handle<engine::Object> Button, Loader;
  /// One of FeatureTypes, or the id of a toy.
  std::string feature;

  /// The button stays hidden in the tutorial, and wherever its feature does not belong.
  void ShowButton(bool show);

 private:
  void OnShow() override;

  engine::Routine WaitForAssets();
  bool IsPresent() const;
  bool BelongsHere() const;
};

/// The loader of the display's travel button. It looks again each time that the living room is shown.
void BuildTravelLoader(engine::Object& livingRoom, engine::Object& travelButton);

}  // namespace tollimo
