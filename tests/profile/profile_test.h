#pragma once

#include "content/content_test.h"
#include "framework/messaging/message_broker.h"
#include "framework/util/text.h"

namespace tollimo {

/// A new player past the tutorial, and an ear on the broker.
class ProfileTest : public ContentTest, public engine::Tracked {
 protected:
  using Texts = std::vector<std::string>;

  /// From now on, each message under the path is noted as its path and its parameters' JSON.
  void Listen(std::string_view path) {
    MessageBroker::Subscribe(path, this, [this](const std::string& message, const JsonObject& parameters) {
      _heard.push_back(parameters ? message + " " + Json(parameters).Serialize() : message);
    });
  }
  /// What was noted since the last call.
  Texts Heard() { return std::exchange(_heard, {}); }

  static LocalStorage& Storage() { return LocalStorage::Instance(); }
  /// Forgets everything that is not in the save file.
  static void Restart() {
    Storage().Initialize();
    PlayerProfile::Refresh();
  }

 private:
  Texts _heard;
};

}  // namespace tollimo
