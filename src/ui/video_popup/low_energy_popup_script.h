#pragma once

#include "ui/video_popup/video_refill_popup.h"

namespace engine {
class Label;
}

namespace tollimo {

/// Offers a full battery for ladoos, or for watching a video.
class LowEnergyPopupScript final : public VideoRefillPopup {
 public:
  engine::Handle<engine::Button> LadooButton;
  engine::Handle<engine::Label> LaddooCountLabel;
  int RequiredLadoos = 0;
  engine::Vec3 VideoAdButtonOrigPosition{0}, LadooButtonOrigPosition{0};
  /// For trying out single ad networks.
  engine::Handle<engine::Button> PokktAdButton, SeventyNineAdButton, VMAXAdButton;

  LowEnergyPopupScript();

  void LaddooButtonTapped();
  void EnableTestButtons();
  /// A test video earns nothing.
  void TestVideoButtonTapped(engine::Object& button);

 private:
  void OnCreate() override;
  void VideoEnded(bool watched, const JsonObject& providers) override;
};

/// Hidden, as "LowEnergyPopup".
LowEnergyPopupScript& BuildLowEnergyPopup(engine::Object& parent);

}  // namespace tollimo
