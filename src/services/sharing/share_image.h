#pragma once

#include "engine/scene/component.h"

namespace tollimo {

/// Takes a picture of the screen, puts it with the device's pictures and offers it to the share sheet.
class ShareImage final : public engine::Component {
 public:
  /// Does nothing while a picture is being taken.
  void shareImage();

 private:
  void OnHide() override { isProcessing = false; }
  engine::Routine ShareScreenshot();

  bool isProcessing = false;
};

}  // namespace tollimo
