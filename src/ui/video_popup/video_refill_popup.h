#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Button;
}

namespace tollimo {

class JsonObject;

/// A popup with a button that plays a video for a refill. The game is silent while the video runs, and wakes up by
/// itself if the ad network never answers.
class VideoRefillPopup : public engine::Component {
 public:
  engine::Handle<engine::Button> VideoAdButton, CloseButton;
  /// False while a refill or a video is under way.
  bool allowTouch = true;

  /// Also brings back the sound and Tollimo's listening.
  void Close();
  void EnableVideoButton(bool enabled);
  void VideoButtonTapped();
  void CloseButtonTapped();

 protected:
  struct Texts {
    std::string videoTapPath, closedPath, offlineTitle;
  };
  explicit VideoRefillPopup(Texts texts) : _texts(std::move(texts)) {}

  void OnCreate() override;
  void OnShow() override;

 private:
  /// `providers` are the analytics parameters from the moment of the tap.
  virtual void VideoEnded(bool watched, const JsonObject& providers) = 0;
  virtual void Declined() {}
  void OnHide() override;

  Texts _texts;
  bool _hidingForVideo = false;
};

}  // namespace tollimo
