/*
 * Sets up one persistent object in the world that receives native messages by name and runs the
 * matching stored callback.
 */
#include "services/ads/legacy/vesk_android_native_callback_manager.h"

#include "engine/resources/log.h"
#include "engine/scene/scene.h"
#include "platform/native_messages.h"

namespace tollimo::video_ads {

void VeskAndroidNativeCallbackManager::Initialize() {
  if (_receiver) return;
  _receiver = engine::Scene::World().AddChild("VeskAndroidNativeCallbackManager");
  _receiver->persistent = true;
  // Adding the component constructs it, and that is when its map copies the two static callbacks.
  _receiver->Add<VeskAndroidNativeCallbackManager>();
}

void VeskAndroidNativeCallbackManager::OnCreate() {
  const auto receive = [this](const platform::NativeMessages::Text& type) { OnMessage(type); };
  // Native code must address the message to this object's name, so renaming the object breaks
  // delivery.
  platform::NativeMessages::Register(object().name, "OnMessage", receive, this);
}

void VeskAndroidNativeCallbackManager::OnMessage(const std::optional<std::string>& type) {
  engine::Log::Debug("[VeskAndroidNativeCallbackManager]ON MESSAGE");
  const auto entry = type ? NativeCallbacks.find(*type) : NativeCallbacks.end();
  // A missing text counts as unknown, and a callback that was never set is skipped, since calling
  // an empty std::function throws.
  if (entry != NativeCallbacks.end() && entry->second) entry->second();
}

}  // namespace tollimo::video_ads
