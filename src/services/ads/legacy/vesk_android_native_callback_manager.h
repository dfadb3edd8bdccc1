#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/object.h"

namespace tollimo::video_ads {

/// Hears what the device's native code says about a video, and runs the callback for that type of message.
class VeskAndroidNativeCallbackManager final : public engine::Component {
 public:
  /// Copied when the receiver is made, so set them before Initialize.
  static inline std::function<void()> AdFinished, AdClosed;

  /// Makes the one receiver, which survives the loading of scenes.
  static void Initialize();
  /// An unknown type is ignored.
  void OnMessage(const std::optional<std::string>& type);

 private:
  void OnCreate() override;

  static inline engine::Handle<engine::Object> _receiver;
  const std::map<std::string, std::function<void()>> NativeCallbacks = {{"SeventyNineAdFinished", AdFinished},
                                                                        {"SeventyNineAdClosed", AdClosed}};
};

}  // namespace tollimo::video_ads
